#pragma once
// The tags a report template carries where the report's values go: a cell
// whose text contains a tag gets the value in the tag's place ("Project:
// {ProjectName}" becomes "Project: Alpha"). The class-counting columns use
// the counting manager's own tags ("typename", "count", "percentage").
// Shared by the report filler and the program that makes the built-in
// templates at build time.

namespace reporttags {

inline constexpr const char* kProjectName = "{ProjectName}";
inline constexpr const char* kSampleName = "{SampleName}";
inline constexpr const char* kUserName = "{UserName}";
inline constexpr const char* kNotes = "{Notes}";
inline constexpr const char* kImageName = "{ImageName}";
inline constexpr const char* kImageWidth = "{ImageWidth}";
inline constexpr const char* kImageHeight = "{ImageHeight}";
inline constexpr const char* kDate = "{Date}";

// Tags are looked for in this corner of the first sheet.
inline constexpr int kScanRows = 200;
inline constexpr int kScanColumns = 52;

} // namespace reporttags
