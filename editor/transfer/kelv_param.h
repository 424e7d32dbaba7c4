#pragma once
// The parameter text that names a marker model and a logo file, as the setup
// software sends it ("-t MODEL -f .\MODEL\CAD\FILE.VEC") or as a command line
// carries it (a file path alone, or the same options). Blanks outside double
// quotes separate the tokens; the quotes stay in the tokens until a value is
// taken from them. Unknown tokens are skipped and nothing is ever reported:
// the caller decides what a missing model or file means.
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class TKelvParam {
 public:
  // Fills the token list from `text`.
  void split(std::u16string_view text);
  // Split, then interpret every token (the setup software's parameter text).
  void parse(std::u16string_view text);
  // Split, drop the first token (the program path), then interpret.
  void parseCommandLine(std::u16string_view text);

  const std::vector<std::u16string>& tokens() const { return tokens_; }
  // The file value without quotes. After "-f" it is relative to the setup
  // software's data folder, its first two characters (".\") still in place;
  // RegInfo::SetupRelativePath resolves it.
  const std::u16string& file() const { return file_; }
  bool fileInSetupFolder() const { return fileInSetupFolder_; }
  const std::u16string& model() const { return model_; }
  bool modelGiven() const { return modelGiven_; }

 private:
  void interpret(std::size_t first);

  std::vector<std::u16string> tokens_;
  std::u16string file_;
  bool fileInSetupFolder_ = false;
  std::u16string model_;
  bool modelGiven_ = false;
};

// The text without any double quote.
std::u16string WithoutQuotes(std::u16string_view text);

// One command line of `arguments` (the program path first), each argument
// that is empty or holds a blank put in double quotes, so that splitting it
// gives the arguments back.
std::u16string JoinCommandLine(const std::vector<std::u16string>& arguments);

}  // namespace quillet
