/*
 * Splits a parameter text into tokens and reads a file and a model from them. split refills
 * tokens_, and interpret then resets the four values before it reads them, so one object can take
 * text after text. JoinCommandLine works the other way and adds the quotes that split needs to
 * keep a blank inside a token.
 */
#include "editor/transfer/kelv_param.h"

#include <algorithm>

namespace quillet {
namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kQuote = u'"';

}  // namespace

std::u16string WithoutQuotes(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size());
  for (char16_t c : text) {
    if (c != kQuote) result.push_back(c);
  }
  return result;
}

void TKelvParam::split(std::u16string_view text) {
  tokens_.clear();
  std::u16string token;
  bool quoted = false;
  for (char16_t c : text) {
    if (c == kBlank && !quoted) {
      // Runs of blanks give no empty tokens, but a pair of quotes alone is a token of two
      // characters.
      if (!token.empty()) tokens_.push_back(std::move(token));
      token.clear();
      continue;
    }
    if (c == kQuote) quoted = !quoted;
    token.push_back(c);
  }
  if (!token.empty()) tokens_.push_back(std::move(token));
}

void TKelvParam::parse(std::u16string_view text) {
  split(text);
  interpret(0);
}

void TKelvParam::parseCommandLine(std::u16string_view text) {
  split(text);
  interpret(1);
}

void TKelvParam::interpret(std::size_t first) {
  file_.clear();
  fileInSetupFolder_ = false;
  model_.clear();
  modelGiven_ = false;
  if (first >= tokens_.size()) return;
  const std::u16string& head = tokens_[first];
  // A first token that is no option is the file, and the tokens after it are ignored.
  if (head != u"-f" && head != u"-t") {
    file_ = WithoutQuotes(head);
    return;
  }
  // An option as the last token has no value and changes nothing.
  for (std::size_t i = first; i + 1 < tokens_.size(); ++i) {
    if (tokens_[i] == u"-f") {
      // The value is consumed whatever it looks like: "-f -t X" takes "-t" as the file and skips
      // X.
      file_ = WithoutQuotes(tokens_[++i]);
      fileInSetupFolder_ = true;
    } else if (tokens_[i] == u"-t") {
      model_ = WithoutQuotes(tokens_[++i]);
      modelGiven_ = true;
    }
  }
}

std::u16string JoinCommandLine(const std::vector<std::u16string>& arguments) {
  std::u16string line;
  for (const std::u16string& argument : arguments) {
    if (!line.empty()) line.push_back(kBlank);
    const bool quote = argument.empty() || argument.find(kBlank) != std::u16string::npos;
    if (quote) line.push_back(kQuote);
    line += argument;
    if (quote) line.push_back(kQuote);
  }
  return line;
}

}  // namespace quillet
