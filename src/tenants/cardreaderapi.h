// The C functions a resident ID-card reader library and its photo decoder export: our own
// declarations of the calls and result codes the program relies on. The program never links
// to them; it loads them at run time (LibraryCardReader), and the simulated reader defines
// them, so the compiler checks both sides against this one list.
#pragma once
#include <cstdint>

extern "C" {
// 144: the port is open and a reader answers on it.
int32_t SDT_OpenPort(int32_t port);
// 159: a card lies on the reader. cardId receives the card's identification bytes.
int32_t SDT_StartFindIDCard(int32_t port, unsigned char *cardId, int32_t ifOpen);
// 144: the card found is selected for reading.
int32_t SDT_SelectIDCard(int32_t port, unsigned char *cardId, int32_t ifOpen);
// 144: the text record and the compressed photo are written to the two files (full paths);
// the lengths receive their sizes.
int32_t SDT_ReadBaseMsgToFile(int32_t port, char *textFile, uint32_t *textLength, char *photoFile,
                              uint32_t *photoLength, int32_t ifOpen);
int32_t SDT_ClosePort(int32_t port);
// 1: the compressed photo is decoded into "zp.bmp" beside it. interfaceKind: 2 for a reader on
// USB, 1 for one on a serial port.
int32_t GetBmp(char *photoFile, int32_t interfaceKind);
}
