/* The public header compiled as C: its layout checks run under the C
 * compiler too, and the sizes a C caller sees are handed to the tests. */
#include "convlib/farrow3.h"

size_t Farrow3SizeOfParamInC(void) { return sizeof(TMcParam); }
size_t Farrow3SizeOfResultInC(void) { return sizeof(TMcResult); }
size_t Farrow3OffsetOfLayerNamesInC(void) { return offsetof(TMcParam, layerNames); }
size_t Farrow3OffsetOfCountInC(void) { return offsetof(TMcResult, count); }
