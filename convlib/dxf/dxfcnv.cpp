#include "convlib/dxf/dxfcnv.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "convlib/dxf/blockssec.h"
#include "convlib/dxf/classessec.h"
#include "convlib/dxf/dxf_drawing.h"
#include "convlib/dxf/dxf_text_resources.h"
#include "convlib/dxf/entitiessec.h"
#include "convlib/dxf/headersec.h"
#include "convlib/dxf/objectssec.h"
#include "convlib/dxf/tablessec.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/conversion.h"
#include "convlib/strokes/source_file.h"

namespace farrow {
namespace {

// The sections of one drawing, read in file order.
struct TDxfSections {
  THeaderSec header;
  TClassesSec classes;
  TTablesSec tables;
  TBlocksSec blocks;
  TEntitiesSec entities;
  TObjectsSec objects;
  TEntityFactory factory;

  // Reads sections up to "0"/"EOF"; sections of other names are passed
  // over. Anything else at the top level, a section without its name or a
  // file that ends before "EOF" is a syntax error.
  void Read(TDxfList& list) {
    for (TDxfGroup group = list.Next(); !group.Is(0, "EOF"); group = list.Next()) {
      if (!group.Is(0, "SECTION")) RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
      ReadSection(list, list.Next());
    }
  }

  void ReadSection(TDxfList& list, const TDxfGroup& name) {
    if (name.code != 2) RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
    if (name.value == "HEADER") {
      header.Read(list);
    } else if (name.value == "CLASSES") {
      classes.Read(list);
    } else if (name.value == "TABLES") {
      tables.Read(list);
    } else if (name.value == "BLOCKS") {
      blocks.Read(list, factory);
    } else if (name.value == "ENTITIES") {
      entities.Read(list, factory);
    } else if (name.value == "OBJECTS") {
      objects.Read(list);
    } else {
      list.SkipSection();
    }
  }
};

// The name of the first entity type not converted, cut to the result's field.
void ReportUnsupported(std::string_view name, TMcResult& result) {
  const std::size_t length = std::min(name.size(), sizeof result.unsupportedEntity - 1);
  std::memcpy(result.unsupportedEntity, name.data(), length);
  result.unsupportedEntity[length] = '\0';
}

}  // namespace

void TDxfCnv::Convert(TMcResult& result) {
  TConversion& driver = CurrentConversion();
  const TSourceBytes text = ReadSourceFile(driver.SourcePath(), kMaxFileBytes);
  TDxfList list(text.View());
  TDxfSections sections;
  sections.Read(list);

  const TConvOptions& options = driver.Options();
  const TEntitySelector selector(sections.header, sections.tables, options.layerNames, driver);
  TTextResources textResources(options, sections.tables, driver);
  TDxfDrawing drawing(options, driver.Extended(), selector, sections.blocks, textResources, CurrentVectMg());
  drawing.Draw(sections.entities.Entities());

  result.dxfVersion = static_cast<int32_t>(sections.header.Version());
  const std::string_view unsupported = sections.factory.FirstUnsupported();
  if (!unsupported.empty()) {
    ReportUnsupported(unsupported, result);
    driver.StoreWarning(FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY);
  }
}

}  // namespace farrow
