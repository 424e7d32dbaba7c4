/*
 * Feeds a plot file to the interpreter until Step returns false, then calls Finish. The bytes are
 * declared first, so they outlive the interpreter.
 */
#include "convlib/hpgl/hpglcnv.h"

#include "convlib/hpgl/hpgl_interpreter.h"
#include "convlib/strokes/conversion.h"
#include "convlib/strokes/source_file.h"

namespace farrow {

void THpglCnv::Convert(TMcResult& /*result*/) {
  const TConversion& driver = CurrentConversion();
  const TSourceBytes program = ReadSourceFile(driver.SourcePath(), THpglCnv::kMaxFileBytes);
  THpgl hpgl(program.View(), driver.Options().workSize, CurrentVectMg());
  while (hpgl.Step()) {}
  hpgl.Finish();
}

}  // namespace farrow
