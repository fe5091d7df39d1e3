// While one lives, zlib packs at its fastest level, whatever level its caller asks for.
//
// The workbook library packs a sheet at zlib's default level and offers no setting for it; for a
// sheet of a million rows that packing is most of the export (8 s of 14 s here), while the fastest
// level takes a quarter of the time for a file a third larger. The program therefore puts its own
// deflateInit2_ in front of zlib's (the executable exports it, so the library's calls come here
// first) and lowers the level only inside this guard; everywhere else the call passes unchanged.
#pragma once

class FastestPacking
{
public:
    FastestPacking();
    ~FastestPacking();
    FastestPacking(const FastestPacking &) = delete;
    FastestPacking &operator=(const FastestPacking &) = delete;

    // Whether a compression started now would use the fastest level.
    static bool active();
};
