#pragma once
// The setup software's settings files, which the editor and the converter
// read (and never write): the model list "Kelvane.ini", each model's
// "Ostrel.ini" and the shared "OstrelCom.ini". Callers apply their own
// defaults where the two programs differ, so missing values stay visible here.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace setup_software {

inline constexpr char kModelListFileName[] = "Kelvane.ini";
inline constexpr char kModelDataFileName[] = "Ostrel.ini";
inline constexpr char kCommonFileName[] = "OstrelCom.ini";
// A model list never names more models than this; a larger count in the file
// is taken as this many (a hostile count must not make us read for ever).
inline constexpr int kMaxModelCount = 1000;

struct ModelList {
  int modelCount = 0;  // [SupportModel] ModelCnt, within 0..kMaxModelCount
  // [SupportModel] Model1 .. Model<ModelCnt>; nullopt where the key is missing.
  std::vector<std::optional<std::string>> modelNames;
  std::optional<std::string> selectModel;  // [SupportModel] SelectModel
  std::string cad;                         // [System] CAD, default empty
};

struct ModelData {
  int headType = 0;  // [System] HeadType
  // From the section "HeadType<n>"; nullopt where missing or empty.
  std::optional<int> workSize;
  std::optional<int> workPixel;
  std::optional<int> spotSize;
};

struct CommonSettings {
  int displayInch = 170;  // [User] DisplayInch in tenths of an inch; 0 reads as 170
  std::string font;       // [System] FONT: the font folder below the data folder
};

std::filesystem::path ModelListPath(const std::filesystem::path& dataFolder);
std::filesystem::path ModelFolder(const std::filesystem::path& dataFolder, const std::string& model);
std::filesystem::path ModelDataPath(const std::filesystem::path& dataFolder, const std::string& model);
std::filesystem::path CommonSettingsPath(const std::filesystem::path& dataFolder);

// nullopt when the file does not exist or cannot be read.
std::optional<ModelList> ReadModelList(const std::filesystem::path& file);
std::optional<ModelData> ReadModelData(const std::filesystem::path& file);
// A missing file gives the defaults.
CommonSettings ReadCommonSettings(const std::filesystem::path& file);

}  // namespace setup_software
