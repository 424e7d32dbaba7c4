#pragma once
// The setup software's settings files, which the editor and the converter
// read (and never write): the model list "Kelvane.ini", each model's
// "Ostrel.ini" and the shared "OstrelCom.ini". The raw readers leave missing
// values visible; the field of a model, which both programs need alike,
// comes with the editor's defaults through ReadModelGeometry.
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

// A model's field as both programs take it. A value its data file lacks
// (no key, or an empty one) takes the editor's default, and `defaulted` names
// each such value as "WorkSize=110000", so that the caller can say so.
struct ModelGeometry {
  int headType = 0;
  int workSize = 0;   // µm
  int workPixel = 0;  // counts across the field
  int spotSize = 0;   // µm
  std::vector<std::string> defaulted;
};
inline constexpr int kDefaultWorkSize = 110000;
inline constexpr int kDefaultWorkPixel = 55000;
inline constexpr int kDefaultSpotSize = 180;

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
// nullopt when the file does not exist or cannot be read.
std::optional<ModelGeometry> ReadModelGeometry(const std::filesystem::path& file);
// The values a geometry took from the defaults, with their section, for a
// warning: "[HeadType3] WorkSize=110000, WorkPixel=55000"; empty when none.
std::string DefaultedValuesText(const ModelGeometry& geometry);
// A missing file gives the defaults.
CommonSettings ReadCommonSettings(const std::filesystem::path& file);

}  // namespace setup_software
