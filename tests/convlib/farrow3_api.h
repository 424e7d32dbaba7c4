#pragma once
// The conversion library as a caller sees it: loaded by path at run time,
// its five functions looked up by name. The path comes from the build
// (FARROW3_LIBRARY).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convlib/farrow3.h"
#include "platform/dynamic_library.h"

namespace farrow::testing {

class Farrow3 {
 public:
  static Farrow3& Get() {
    static Farrow3 library;
    return library;
  }

  bool Loaded() const {
    return multiConvert && multiConvertExt && getDxfLayerList && getConvFileType && jpegToBmpFile;
  }
  const std::string& Error() const { return library_.Error(); }

  decltype(&::MultiConvert) multiConvert = nullptr;
  decltype(&::MultiConvertExt) multiConvertExt = nullptr;
  decltype(&::GetDxfLayerList) getDxfLayerList = nullptr;
  decltype(&::GetConvFileType) getConvFileType = nullptr;
  decltype(&::JpegToBmpFile) jpegToBmpFile = nullptr;

 private:
  Farrow3() : library_(platform::DynamicLibrary::Open(FARROW3_LIBRARY)) {
    multiConvert = library_.Symbol<int32_t(const TMcParam*, TMcResult*)>("MultiConvert");
    multiConvertExt =
        library_.Symbol<int32_t(const TMcParam*, TMcResult*, TMcExtVect*, int32_t*)>("MultiConvertExt");
    getDxfLayerList = library_.Symbol<int32_t(const char*, TMcLayerTable*)>("GetDxfLayerList");
    getConvFileType = library_.Symbol<int32_t(const char*)>("GetConvFileType");
    jpegToBmpFile = library_.Symbol<int32_t(const char*, const char*)>("JpegToBmpFile");
  }
  platform::DynamicLibrary library_;
};

// A test fixture that fails at once when the library cannot be loaded.
class Farrow3Test : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(lib().Loaded()) << lib().Error(); }
  static Farrow3& lib() { return Farrow3::Get(); }
};

}  // namespace farrow::testing
