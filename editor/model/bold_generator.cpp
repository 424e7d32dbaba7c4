/*
 * Keeps the one bold generator that the whole process shares, behind a mutex. Until another is
 * set, a pass-through hands the source strokes back unchanged.
 */
#include "editor/model/bold_generator.h"

#include <mutex>

namespace quillet {
namespace {

class PassThroughGenerator final : public BoldGenerator {
 public:
  std::optional<StrokeList> Generate(const StrokeList& source, const ParamBold&, const ModelSettings&,
                                     const std::optional<ExactArc>&) override {
    return source;
  }
};

std::mutex generatorMutex;

std::shared_ptr<BoldGenerator>& BoundGenerator() {
  static std::shared_ptr<BoldGenerator> generator = std::make_shared<PassThroughGenerator>();
  return generator;
}

}  // namespace

BoldGenerator& CurrentBoldGenerator() {
  std::lock_guard lock(generatorMutex);
  // The lock covers only this lookup, so the reference lasts only as long as somebody owns the
  // generator.
  return *BoundGenerator();
}

std::shared_ptr<BoldGenerator> SetBoldGenerator(std::shared_ptr<BoldGenerator> generator) {
  std::lock_guard lock(generatorMutex);
  // Null brings the pass-through back, so the lookup above can dereference without a check.
  if (!generator) generator = std::make_shared<PassThroughGenerator>();
  // After the swap the parameter holds the former generator, whose ownership goes to the caller.
  std::swap(BoundGenerator(), generator);
  return generator;
}

}  // namespace quillet
