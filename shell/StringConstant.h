// StringConstant: the named texts the game compares exactly: stored-setting keys, ad providers,
// modes.
#pragma once

namespace StringConstant {

inline constexpr const char* CurrentLevel = "Current Levels";
inline constexpr const char* MusicStatus = "Music Status";
inline constexpr const char* SoundStatus = "Sound Status";
inline constexpr const char* HapticStatus = "Haptic Status";
inline constexpr const char* LanguageInt = "LanguageInt";
inline constexpr const char* Admob_ad = "admob";
inline constexpr const char* Facebook_ad = "facebook";
inline constexpr const char* Unity_ad = "unity";
inline constexpr const char* Custom_ad = "customads";
inline constexpr const char* sequence = "sequence";
inline constexpr const char* alternate = "alternate";

}  // namespace StringConstant
