// A simulated ID-card reader and photo decoder: a shared library that exports the reader's
// functions and "reads" the card whose files a test or a person put into a folder.
//
// The folder is named by the environment variable ROOMLET_SIMCARD; without it, it is the folder
// "simcard" beside this library. In it:
//   wz.txt        the card's text record; while it is there, a card lies on the reader
//   zp.bmp        the card's photo (the simulated "compressed" photo is the bitmap itself)
//   simreader.txt optional key=value lines: port=<the port the reader answers on, default 1001>;
//                 find=, select=, read=, decode= force the result code of that call
//   calls.log     every call with its arguments and result, appended by the library
#include "tenants/cardreaderapi.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr int32_t failed = 128;

fs::path folder()
{
    if (const char *named = std::getenv("ROOMLET_SIMCARD"); named && *named)
        return named;
    Dl_info self{};
    dladdr(reinterpret_cast<void *>(&folder), &self);
    return fs::path(self.dli_fname ? self.dli_fname : "").parent_path() / "simcard";
}

std::map<std::string, std::string> settings()
{
    std::map<std::string, std::string> values;
    std::ifstream in(folder() / "simreader.txt");
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

// The result code forced by simreader.txt for key, or normal.
int32_t result(const char *key, int32_t normal)
{
    const auto values = settings();
    const auto forced = values.find(key);
    return forced == values.end() ? normal : std::atoi(forced->second.c_str());
}

bool readerPort(int32_t port)
{
    const auto values = settings();
    const auto named = values.find("port");
    return port == (named == values.end() ? 1001 : std::atoi(named->second.c_str()));
}

int32_t logged(const std::string &call, int32_t r)
{
    std::ofstream(folder() / "calls.log", std::ios::app) << call << " = " << r << '\n';
    return r;
}

std::string args(int32_t port)
{
    return "(" + std::to_string(port) + ")";
}

bool copyOver(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}
} // namespace

extern "C" {
int32_t SDT_OpenPort(int32_t port)
{
    return logged("SDT_OpenPort" + args(port), readerPort(port) ? 144 : failed);
}

int32_t SDT_StartFindIDCard(int32_t port, unsigned char *cardId, int32_t)
{
    const bool card = readerPort(port) && fs::exists(folder() / "wz.txt");
    if (card)
        for (int i = 0; i < 8; ++i)
            cardId[i] = static_cast<unsigned char>(i + 1);
    return logged("SDT_StartFindIDCard" + args(port), result("find", card ? 159 : failed));
}

int32_t SDT_SelectIDCard(int32_t port, unsigned char *, int32_t)
{
    return logged("SDT_SelectIDCard" + args(port), result("select", readerPort(port) ? 144 : failed));
}

int32_t SDT_ReadBaseMsgToFile(int32_t port, char *textFile, uint32_t *textLength, char *photoFile,
                              uint32_t *photoLength, int32_t)
{
    const std::string call = "SDT_ReadBaseMsgToFile(" + std::to_string(port) + ", " + textFile + ", " + photoFile + ")";
    const int32_t forced = result("read", 144);
    if (forced != 144)
        return logged(call, forced);
    const bool written = readerPort(port) && copyOver(folder() / "wz.txt", textFile) && copyOver(folder() / "zp.bmp", photoFile);
    if (written) {
        *textLength = static_cast<uint32_t>(fs::file_size(textFile));
        *photoLength = static_cast<uint32_t>(fs::file_size(photoFile));
    }
    return logged(call, written ? 144 : failed);
}

int32_t SDT_ClosePort(int32_t port)
{
    return logged("SDT_ClosePort" + args(port), 144);
}

int32_t GetBmp(char *photoFile, int32_t interfaceKind)
{
    const std::string call = "GetBmp(" + std::string(photoFile) + ", " + std::to_string(interfaceKind) + ")";
    const int32_t forced = result("decode", 1);
    if (forced != 1)
        return logged(call, forced);
    return logged(call, copyOver(photoFile, fs::path(photoFile).parent_path() / "zp.bmp") ? 1 : failed);
}
}
