/*
 * A shared atomic counts the live guards. Each deflateInit2_ call is passed on to the next loaded
 * definition, with its level replaced by Z_BEST_SPEED while the count is above zero.
 */
#include "common/fastestpacking.h"

#include <zlib.h>

#include <atomic>
#include <dlfcn.h>

namespace {
std::atomic<int> guards{0};

using DeflateInit2 = int (*)(z_streamp, int, int, int, int, int, const char *, int);

DeflateInit2 zlibsOwn()
{
    // Resolved once, with RTLD_NEXT skipping this executable's own definition.
    static const auto own = reinterpret_cast<DeflateInit2>(dlsym(RTLD_NEXT, "deflateInit2_"));
    return own;
}
} // namespace

FastestPacking::FastestPacking()
{
    ++guards;
}

FastestPacking::~FastestPacking()
{
    --guards;
}

bool FastestPacking::active()
{
    return guards.load() > 0;
}

// zlib's entry point behind deflateInit2(); see the header for why it is ours first.
extern "C" int deflateInit2_(z_streamp stream, int level, int method, int windowBits, int memLevel, int strategy,
                             const char *version, int streamSize)
{
    const DeflateInit2 own = zlibsOwn();
    // If no later definition is found, the call fails as a version error.
    if (!own)
        return Z_VERSION_ERROR;
    return own(stream, FastestPacking::active() ? Z_BEST_SPEED : level, method, windowBits, memLevel, strategy,
               version, streamSize);
}
