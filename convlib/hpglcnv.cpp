/*
 * Reads the whole plot file, then steps the interpreter until it reports the end; the bytes must
 * stay alive as long as it does.
 */
#include "convlib/hpglcnv.h"

#include "convlib/hpgl_interpreter.h"
#include "convlib/maincnv.h"
#include "convlib/source_file.h"

namespace farrow {

void THpglCnv::Convert(TMcResult& /*result*/) {
  const TMainCnv& driver = CurrentMainCnv();
  const TSourceBytes program = ReadSourceFile(driver.SourcePath(), THpglCnv::kMaxFileBytes);
  THpgl hpgl(program.View(), driver.Param().workSize, CurrentVectMg());
  while (hpgl.Step()) {
  }
  hpgl.Finish();
}

}  // namespace farrow
