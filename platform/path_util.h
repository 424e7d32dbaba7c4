#pragma once
// Path helpers with the semantics the programs expect of the Windows ones:
// an extension includes its dot, a folder part keeps its trailing separator,
// and a file means anything that exists and is not a folder. Paths are
// UTF-8 on this system; nothing here touches the file system except the two
// existence tests and FullPath (which reads the current folder).
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The absolute form of `path`, with "." and ".." resolved lexically
// (symbolic links are not followed, the path need not exist).
std::filesystem::path FullPath(const std::filesystem::path& path);

// The part after the last separator: "/a/logo.VEC" gives "logo.VEC",
// "/a/" gives "".
std::filesystem::path FileNameWithExtension(const std::filesystem::path& path);

// Everything up to and including the last separator: "/a/logo.VEC" gives
// "/a/", a bare name gives "".
std::filesystem::path DriveAndFolder(const std::filesystem::path& path);

// The file name's text from its last dot, dot included: "logo.VEC" gives
// ".VEC", "archive.tar.gz" gives ".gz", "README" and "dir.d/README" give "".
// A name that starts with its only dot (".hidden") is all extension.
std::string Extension(const std::filesystem::path& path);

// Replaces what Extension() reports by `extension` (which carries its own
// dot; empty removes the extension). A name without one gets it appended.
std::filesystem::path ReplaceExtension(const std::filesystem::path& path, std::string_view extension);

// True if something that is not a folder exists at `path` (links followed).
bool FileExists(const std::filesystem::path& path);

// True if `path` names an existing folder (links followed).
bool FolderExists(const std::filesystem::path& path);

// `folder` + separator + `name`; no separator is doubled when `folder`
// already ends with one. An empty `name` gives the folder with a trailing
// separator; an empty `folder` gives `name` unchanged (a relative name).
std::filesystem::path JoinPath(const std::filesystem::path& folder, std::string_view name);

// `text` without any double quote, as command lines and dropped file lists
// quote paths with spaces.
std::string StripDoubleQuotes(std::string_view text);

}  // namespace platform
