/*
 * Text templates, resource paths and the release's own version text. In the templates {0} marks
 * where the caller's value goes, so each needs a formatting step before use.
 */
#pragma once

namespace Torvesk::Kestrova::Core {

inline constexpr const char* WhiteRichText = "<color=white>{0}</color>";
inline constexpr const char* WhiteBoldRichText = "<color=white><b>{0}</b></color>";
inline constexpr const char* BoldRichText = "<b>{0}</b>";

// The directory constants ending in DirRel close with a slash, so a name can follow directly;
// LocalizationRelPath has none.
inline constexpr const char* FormationsDirRel = "Formations/";
inline constexpr const char* AIDirRel = "AI/";
inline constexpr const char* DatabasesDirRel = "Databases/";
inline constexpr const char* LocalizationManagerPath = "Prefabs/LocalizationManager";
inline constexpr const char* LocalizationDefaultVocabularyName = "_default";
inline constexpr const char* LocalizationRelPath = "Localization";
inline constexpr const char* LocalizationVocabularyFormat = "Localization/{0}";
inline constexpr const char* FormationsPathFormat = "Formations/{0}";
inline constexpr const char* AIPathFormat = "AI/{0}";
inline constexpr const char* DatabasesPathFormat = "Databases/{0}";

// AppVersion in core.cpp parses this text: 1.0.0 becomes 1000000, which is exactly
// SaveFormatUpdateReleaseVersion.
inline constexpr const char* AppVersionText = "1.0.0";
inline constexpr const char* PrivacyPolicyUrl = "https://kestrova.example/privacy";

}  // namespace Torvesk::Kestrova::Core
