/*
 * Exercises the wrapper around the system loader with the C math library as a real target.
 * Failures are reported through a false or null result plus a text from Error(), not by
 * exceptions, so the tests look at both.
 */
#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(DynamicLibrary, CallsAFunctionOfASystemLibrary) {
  DynamicLibrary libm = DynamicLibrary::Open("libm.so.6");
  ASSERT_TRUE(libm.IsOpen()) << libm.Error();
  // The template argument is the function's type; nothing here checks it against the library, so
  // it must match the real signature.
  const auto cosine = libm.Symbol<double(double)>("cos");
  ASSERT_NE(cosine, nullptr) << libm.Error();
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(libm.Error().empty());
}

TEST(DynamicLibrary, MissingLibraryGivesTheLoaderMessage) {
  const DynamicLibrary missing = DynamicLibrary::Open("libmarksuite-does-not-exist.so");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("libmarksuite-does-not-exist.so"), std::string::npos) << missing.Error();
}

// Looking up "main" tells the two outcomes apart: a handle on the running program might find it, a
// closed library gives null.
TEST(DynamicLibrary, EmptyNameIsAnErrorNotTheProgramItself) {
  DynamicLibrary library = DynamicLibrary::Open("");
  EXPECT_FALSE(library);
  EXPECT_FALSE(library.Error().empty());
  EXPECT_EQ(library.Symbol<int()>("main"), nullptr);
}

TEST(DynamicLibrary, MissingSymbolGivesNullAndAMessage) {
  DynamicLibrary libm = DynamicLibrary::Open("libm.so.6");
  ASSERT_TRUE(libm);
  EXPECT_EQ(libm.Symbol<void()>("marksuite_no_such_function"), nullptr);
  EXPECT_NE(libm.Error().find("marksuite_no_such_function"), std::string::npos) << libm.Error();
}

TEST(DynamicLibrary, MoveTransfersOwnership) {
  DynamicLibrary first = DynamicLibrary::Open("libm.so.6");
  DynamicLibrary second = std::move(first);
  EXPECT_FALSE(first.IsOpen());  // NOLINT(bugprone-use-after-move): a moved-from library is closed
  ASSERT_TRUE(second.IsOpen());
  EXPECT_NE(second.Symbol<double(double)>("sqrt"), nullptr);

  // Move assignment is checked separately from move construction, and the final call proves the
  // handle is still usable after two transfers.
  DynamicLibrary third;
  third = std::move(second);
  EXPECT_FALSE(second.IsOpen());  // NOLINT(bugprone-use-after-move)
  ASSERT_NE(third.Symbol<double(double)>("sqrt"), nullptr);
  EXPECT_DOUBLE_EQ(third.Symbol<double(double)>("sqrt")(9.0), 3.0);
}

}  // namespace
}  // namespace platform
