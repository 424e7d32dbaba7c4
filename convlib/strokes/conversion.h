#pragma once
// The running conversion as a converter sees it: the caller's options,
// the resolved source file, the point list the converter appends to and the
// status word its warnings go to. The driver makes one per call of
// MultiConvertExt.
//
// While a conversion runs it is the current one: converters reach it and
// its point list through CurrentConversion() and CurrentVectMg(). This
// module-global state is why the library is not reentrant.
#include <cstdint>
#include <filesystem>

#include "convlib/strokes/conv_options.h"
#include "convlib/strokes/file_utils_w.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {

class TConversion {
 public:
  // `extended`: the caller asked for 32-bit points as well.
  TConversion(TConvOptions options, bool extended);
  TConversion(const TConversion&) = delete;
  TConversion& operator=(const TConversion&) = delete;

  const TConvOptions& Options() const { return options_; }
  const std::filesystem::path& SourcePath() const { return sourcePath_; }
  FileType Type() const { return type_; }
  bool Extended() const { return extended_; }

  TVectMg& Points() { return points_; }
  const TVectMg& Points() const { return points_; }

  // The status word: 0, or the first warning stored.
  int32_t Status() const { return status_; }
  void StoreWarning(int32_t status);

 private:
  const TConvOptions options_;
  bool extended_;
  std::filesystem::path sourcePath_;
  FileType type_;
  TVectMg points_;
  int32_t status_ = 0;
};

// Makes a conversion the current one for the length of a scope.
class TCurrentConversion {
 public:
  explicit TCurrentConversion(TConversion& conversion);
  ~TCurrentConversion();
  TCurrentConversion(const TCurrentConversion&) = delete;
  TCurrentConversion& operator=(const TCurrentConversion&) = delete;
};

// The running conversion and its point list. Only valid while a conversion
// runs (inside a converter).
TConversion& CurrentConversion();
TVectMg& CurrentVectMg();

}  // namespace farrow
