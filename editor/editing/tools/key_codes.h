#pragma once
// The key codes the director's keyboard operations take: the virtual-key
// numbers of the desktop the editor's key rules were written for (letters
// and digits are their upper-case character codes).
namespace quillet {

inline constexpr int kKeyShift = 0x10;
inline constexpr int kKeyControl = 0x11;
inline constexpr int kKeyAlt = 0x12;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;
inline constexpr int kKeyDelete = 0x2E;
inline constexpr int kKeyF1 = 0x70;

// A letter key by its upper-case character.
constexpr int LetterKey(char letter) { return static_cast<int>(letter); }

}  // namespace quillet
