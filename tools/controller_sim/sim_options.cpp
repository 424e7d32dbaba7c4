/*
 * Turns the command line, with the environment's socket path as a fallback, into the simulator's
 * options. Two tables map option names to setters: flags just set a field, while value options
 * check their text and return an error message, empty on success. Arguments are handled in order,
 * so a repeated option overwrites its earlier value, and the first error ends the parsing.
 * Required settings are checked only after the last argument, since any argument may still supply
 * them.
 */
#include "tools/controller_sim/sim_options.h"

#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <map>

#include "tools/controller_sim/sim_link.h"

namespace controller_sim {

// Option names, limits and defaults are typed by hand here, so a change to the tables below, to
// kMaxDevicesEach or to kSocketVariable needs the same change in this text.
const std::string_view kSimUsage = R"(Usage: marksuite-controller-sim --folder DIR [--socket PATH] [options]

Plays the marker controller on a Unix socket for the simulator USB library
(libftd2xx-sim.so). Files uploaded land in DIR; the "*.VEC" files of DIR are
listed and can be downloaded. Runs until it is stopped.

  --socket PATH         the socket (default: $MARKSUITE_CONTROLLER_SOCKET)
  --folder DIR          the controller's file folder (created when missing)
  --capacity BYTES      room for files; beyond it uploads get error 12 (8 MiB)
  --controllers N       controllers in the device list (1; 0 to 9)
  --other-devices N     other devices of the same chip maker in the list (0)
  --model TEXT          model name in the type reply (QX-R7)
  --second-name TEXT    second name in the type reply (SIMULATOR)
  --listing-part N      directory entries per listing reply (all that fit)
Controller states:
  --status-error        the status query reports an error
  --busy                the mode query reports lasing or run mode
  --remote-control      the sense query reports remote control
Reply faults (each reply that the selection below picks):
  --error-reply CODE    an error reply with CODE (0 to 99) instead
  --split-reply BYTES   the reply in pieces of BYTES with a pause between
  --late-reply MS       the reply after MS milliseconds
  --no-cr               the reply without its CR
  --oversized-reply     a positive reply longer than the 4096-byte buffer
  --disconnect          the connection closes instead of the reply
  --bad-base64          a downloaded block with a character outside Base64
  --fault-on REQ        only requests starting with REQ, e.g. CPY or CPYD
  --fault-after N       skip the first N of those requests
  --fault-times N       then fault the next N only (default: all)
The simulator's own error codes: 3 request damaged or out of turn, 12 out of
room, 20 damaged block or size, 55 no such file.
  --help                this text
)";

namespace {

// Both device counts at 9 make 18, within the 32 devices that ParseDeviceList accepts.
constexpr std::size_t kMaxDevicesEach = 9;

template <typename T>
bool ParseUnsigned(std::string_view text, T& value) {
  // from_chars skips no blanks, takes no "+" and reports values too large for T. The end check
  // refuses trailing text: "12x" returns false, although value has by then become 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

using ValueSetter = std::function<std::string(SimOptions&, std::string_view)>;
using FlagSetter = std::function<void(SimOptions&)>;

// Makes a setter for one numeric field. The limit is inclusive and the field is written only after
// the check: with limit 9, "9" is stored, while "10" returns "'10' is not a number up to 9".
template <typename T>
ValueSetter Unsigned(T SimOptions::*field, T limit) {
  return [field, limit](SimOptions& options, std::string_view text) -> std::string {
    T value{};
    if (!ParseUnsigned(text, value) || value > limit)
      return fmt::format("'{}' is not a number up to {}", text, limit);
    options.*field = value;
    return {};
  };
}

// The table is built on the first call and kept. std::less<> lets find take a string_view without
// making a std::string.
const std::map<std::string, ValueSetter, std::less<>>& ValueOptions() {
  static const std::map<std::string, ValueSetter, std::less<>> options = {
      {"--socket",
       [](SimOptions& o, std::string_view v) {
         // An empty value is accepted here and caught by CheckComplete: "--socket=" clears a path
         // taken from the environment and then fails as missing.
         o.socket = std::string(v);
         return std::string();
       }},
      {"--folder",
       [](SimOptions& o, std::string_view v) {
         o.folder = std::string(v);
         return std::string();
       }},
      {"--capacity", Unsigned(&SimOptions::capacity, uint64_t(1) << 40)},
      {"--controllers", Unsigned(&SimOptions::controllers, kMaxDevicesEach)},
      {"--other-devices", Unsigned(&SimOptions::otherDevices, kMaxDevicesEach)},
      {"--model",
       [](SimOptions& o, std::string_view v) {
         o.state.model = std::string(v);
         return std::string();
       }},
      {"--second-name",
       [](SimOptions& o, std::string_view v) {
         o.state.secondName = std::string(v);
         return std::string();
       }},
      {"--listing-part",
       [](SimOptions& o, std::string_view v) {
         // Parsed straight into the field, with no limit but that of std::size_t; 0 keeps the
         // meaning "as many as fit".
         return ParseUnsigned(v, o.state.listingPartEntries) ? std::string()
                                                             : fmt::format("'{}' is not a number", v);
       }},
      {"--error-reply",
       [](SimOptions& o, std::string_view v) {
         int code = 0;
         if (!ParseUnsigned(v, code) || code > 99) return fmt::format("'{}' is not an error code 0 to 99", v);
         o.faults.faults.errorCode = code;
         return std::string();
       }},
      {"--split-reply",
       [](SimOptions& o, std::string_view v) {
         std::size_t bytes = 0;
         // Zero is refused because a reply cannot be cut into pieces of no bytes.
         if (!ParseUnsigned(v, bytes) || bytes == 0) return fmt::format("'{}' is not a piece size", v);
         o.faults.faults.splitBytes = bytes;
         return std::string();
       }},
      {"--late-reply",
       [](SimOptions& o, std::string_view v) {
         int ms = 0;
         if (!ParseUnsigned(v, ms) || ms > 60000) return fmt::format("'{}' is not a delay up to 60000 ms", v);
         o.faults.faults.lateMs = ms;
         return std::string();
       }},
      {"--fault-on",
       [](SimOptions& o, std::string_view v) {
         // This and the two counts below only choose replies; without one of the fault options the
         // chosen replies go out unchanged.
         o.faults.on = std::string(v);
         return std::string();
       }},
      {"--fault-after",
       [](SimOptions& o, std::string_view v) {
         return ParseUnsigned(v, o.faults.after) ? std::string() : fmt::format("'{}' is not a count", v);
       }},
      {"--fault-times",
       [](SimOptions& o, std::string_view v) {
         return ParseUnsigned(v, o.faults.times) ? std::string() : fmt::format("'{}' is not a count", v);
       }},
  };
  return options;
}

// Each flag sets a field of its own, so flags combine in any order. A name must not stand in both
// tables, because the flag would hide the value option whenever no "=" is given.
const std::map<std::string, FlagSetter, std::less<>>& FlagOptions() {
  static const std::map<std::string, FlagSetter, std::less<>> options = {
      {"--help", [](SimOptions& o) { o.help = true; }},
      {"--status-error", [](SimOptions& o) { o.state.inError = true; }},
      {"--busy", [](SimOptions& o) { o.state.busy = true; }},
      {"--remote-control", [](SimOptions& o) { o.state.remoteControl = true; }},
      {"--no-cr", [](SimOptions& o) { o.faults.faults.dropCr = true; }},
      {"--oversized-reply", [](SimOptions& o) { o.faults.faults.oversized = true; }},
      {"--disconnect", [](SimOptions& o) { o.faults.faults.disconnect = true; }},
      {"--bad-base64", [](SimOptions& o) { o.faults.faults.badBase64 = true; }},
  };
  return options;
}

// Returns the first problem found, or an empty string. Of the names in the controller state, only
// the two that have options are tested for a TAB.
std::string CheckComplete(const SimOptions& options) {
  if (options.socket.empty()) return fmt::format("no socket: give --socket or set {}", kSocketVariable);
  if (options.folder.empty()) return "no folder: give --folder";
  if (options.state.model.find('\t') != std::string::npos ||
      options.state.secondName.find('\t') != std::string::npos)
    return "a name may not hold a TAB";
  return {};
}

}  // namespace

ParsedSimOptions ParseSimOptions(const std::vector<std::string>& arguments, const char* socketVariable) {
  ParsedSimOptions parsed;
  // Set before the arguments are read, so --socket overrides the environment.
  if (socketVariable) parsed.options.socket = socketVariable;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    // Only the first "=" separates, so "--socket=/tmp/a=b" gives the value "/tmp/a=b". Without
    // one, equals is npos and substr returns the whole argument.
    const std::string_view name = argument.substr(0, equals);
    // A flag given with a value falls through to the value options, so "--busy=1" is reported as
    // unknown.
    if (const auto flag = FlagOptions().find(name);
        flag != FlagOptions().end() && equals == std::string_view::npos) {
      flag->second(parsed.options);
      continue;
    }
    const auto option = ValueOptions().find(name);
    if (option == ValueOptions().end()) {
      parsed.error = fmt::format("unknown option '{}'", argument);
      return parsed;
    }
    // The value is the text after "=", even when empty, or else the whole next argument, which ++i
    // then skips. That argument is taken whatever it looks like: "--folder --busy" names a folder
    // "--busy" and sets no flag.
    std::string_view value;
    if (equals != std::string_view::npos)
      value = argument.substr(equals + 1);
    else if (i + 1 < arguments.size())
      value = arguments[++i];
    else {
      parsed.error = fmt::format("{} needs a value", name);
      return parsed;
    }
    parsed.error = option->second(parsed.options, value);
    if (!parsed.error.empty()) {
      // The setters do not know their option's name, so it is put in front here.
      parsed.error = fmt::format("{}: {}", name, parsed.error);
      return parsed;
    }
  }
  // Help must work without a socket or folder. An error met earlier has already returned, so
  // "--nosuch --help" reports the unknown option, while "--help --nosuch" has help set as well as
  // the error, and main looks at help first.
  if (!parsed.options.help) parsed.error = CheckComplete(parsed.options);
  return parsed;
}

}  // namespace controller_sim
