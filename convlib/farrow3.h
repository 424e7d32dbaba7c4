/*
 * libfarrow3: turns drawings, plot files, pictures and marker vector files
 * into marker strokes: short integer points of a square marking field,
 * scaled, rotated and placed as the caller asks.
 *
 * Plain C. The library is loaded at run time (dlopen) and its five functions
 * are looked up by name (dlsym); this header gives their prototypes and the
 * records they exchange.
 *
 * Records
 *   All records are packed (no padding), little-endian, with the offsets
 *   listed beside the fields; integers are 32-bit signed unless noted. The
 *   two pointer fields (TMcParam.layerNames, TMcResult.points) are eight bytes
 *   wide on this 64-bit system, so every field after them sits four bytes
 *   further than in a 32-bit layout. Every offset is checked at compile time
 *   below.
 *
 * Paths
 *   Path fields and path arguments are NUL-terminated byte strings handed to
 *   the file system as they stand (a path field of TMcParam is read up to its
 *   first NUL or its 260th byte). When no file exists under those bytes, the
 *   file name (the part after the last '/') is taken as Shift-JIS (code page
 *   932), converted to UTF-8 and tried again with the folder part unchanged;
 *   the file found that way is the one used. "Exists" means the entry can be
 *   examined and is not a folder. The file type comes from the extension
 *   alone: the text from the last '.' after the last '/', compared without
 *   regard to case.
 *
 * State and threads
 *   One conversion at a time. The library keeps its working state in
 *   module-global variables: the running conversion, its point list, the
 *   result array that TMcResult.points refers to and the double-byte text
 *   rule (Simplified Chinese until a DXF text conversion selects another).
 *   No function is reentrant or thread-safe: calls must come from one thread
 *   at a time, and every conversion overwrites the points of the one before.
 *
 * Failures
 *   Every failure becomes a return value; no C++ exception and no signal
 *   leaves the library. Running out of memory is reported as
 *   FARROW3_STATUS_OUT_OF_RANGE (7), the status of "too large to allocate".
 */
#ifndef FARROW3_H
#define FARROW3_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define FARROW3_EXPORT __attribute__((visibility("default")))
#else
#define FARROW3_EXPORT
#endif

/* Most points one conversion can produce; the size of the caller's array of
 * extended points and of the library's own result array. */
enum { FARROW3_MAX_POINTS = 131072 };

/* Layer table: entries of 63 bytes, each a NUL-terminated layer name in the
 * drawing's code page; entries after the last name are all zero. */
enum { FARROW3_LAYER_COUNT = 128, FARROW3_LAYER_NAME_SIZE = 63 };

/* Results of MultiConvert / MultiConvertExt. "Raised" statuses end the
 * conversion; "stored" ones are warnings: the conversion finishes and the
 * first warning is returned in place of 0. */
enum {
  FARROW3_STATUS_OK = 0,
  FARROW3_STATUS_NOT_FOUND = 1,               /* raised: source file not found */
  FARROW3_STATUS_UNREADABLE = 2,              /* raised: cannot be read; marker vector file of wrong size */
  FARROW3_STATUS_UNSUPPORTED_TYPE = 3,        /* raised: no converter for this file type */
  FARROW3_STATUS_OUTSIDE_FIELD = 4,           /* stored: a point lies outside the marking field */
  FARROW3_STATUS_TOO_MANY_POINTS = 5,         /* raised: more than FARROW3_MAX_POINTS points */
  FARROW3_STATUS_NOTHING = 6,                 /* raised: bad size request, empty result, zero extents,
                                                 no marked pixel in a picture */
  FARROW3_STATUS_OUT_OF_RANGE = 7,            /* raised: a value does not fit; a picture too large;
                                                 memory exhausted */
  FARROW3_STATUS_BROKEN_STROKES = 20,         /* raised: stroke starts and ends do not pair up */
  FARROW3_STATUS_DXF_SYNTAX = 30,             /* raised */
  FARROW3_STATUS_DXF_STYLE_MISSING = 33,      /* stored */
  FARROW3_STATUS_DXF_BLOCK_MISSING = 34,      /* raised */
  FARROW3_STATUS_DXF_COMPLEX_LINETYPE = 35,   /* stored */
  FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY = 36, /* stored: name in TMcResult.unsupportedEntity */
  FARROW3_STATUS_DXF_NO_FONT = 37,            /* stored */
  FARROW3_STATUS_DXF_FONT_UNREADABLE = 38,    /* stored */
  FARROW3_STATUS_DXF_CHARACTER_MISSING = 39,  /* stored */
  FARROW3_STATUS_HPGL_ERROR = 50,             /* raised */
  FARROW3_STATUS_INTERNAL_FAILURE = 99        /* a null TMcParam or TMcResult pointer, or a
                                                 failure inside the library with no code of its own */
};

/* TMcResult.statusDetail, an addition: 0 unless a raised status has more
 * than one cause, so a caller that does not read it sees the record as
 * before. */
enum {
  FARROW3_DETAIL_NONE = 0,
  FARROW3_DETAIL_BLOCK_UNDEFINED = 1,      /* 34: no block of the INSERT's name, or no blocks at all */
  FARROW3_DETAIL_BLOCK_INSERTS_ITSELF = 2, /* 34: a block inserts itself, directly or through others */
  FARROW3_DETAIL_BLOCKS_TOO_DEEP = 3       /* 34: block references nested deeper than 64 */
};

/* GetConvFileType results. */
enum {
  FARROW3_FILE_DXF = 0,   /* .dxf */
  FARROW3_FILE_VEC = 1,   /* .vec: marker vector file */
  FARROW3_FILE_HPGL = 2,  /* .pgl .hgl .plt */
  FARROW3_FILE_BMP = 3,   /* .bmp */
  FARROW3_FILE_JPEG = 4,  /* .jpg .jpeg .jpe .jfif */
  FARROW3_FILE_OTHER = 5, /* anything else */
  FARROW3_FILE_PNG = 6    /* .png: a picture like BMP and JPEG, in the same four image modes (an
                             addition: callers that know only the types above see them unchanged) */
};

/* TMcParam.orderType */
enum {
  FARROW3_ORDER_FILE = 0,
  FARROW3_ORDER_NEAREST = 1,
  FARROW3_ORDER_RIGHT_TO_LEFT = 2,
  FARROW3_ORDER_LEFT_TO_RIGHT = 3,
  FARROW3_ORDER_TOP_TO_BOTTOM = 4,
  FARROW3_ORDER_BOTTOM_TO_TOP = 5
};

/* TMcParam.originType; any other value: the drawing's own origin (0, 0). */
enum {
  FARROW3_ORIGIN_CENTRE = 0,
  FARROW3_ORIGIN_MIN_X_MIN_Y = 1,
  FARROW3_ORIGIN_MAX_X_MIN_Y = 2,
  FARROW3_ORIGIN_MIN_X_MAX_Y = 3,
  FARROW3_ORIGIN_MAX_X_MAX_Y = 4
};

/* TMcParam.ratioType; any other value: 1:1, drawing millimetres kept. */
enum {
  FARROW3_RATIO_FREE = 0,     /* X to sizeX, Y to sizeY */
  FARROW3_RATIO_BY_WIDTH = 1, /* both axes by sizeX / width */
  FARROW3_RATIO_BY_HEIGHT = 2 /* both axes by sizeY / height */
};

/* Stroke attribute byte of every point. */
enum {
  FARROW3_ATTR_POSITION_MASK = 0x0C, /* bits 2-3: position in the stroke */
  FARROW3_ATTR_FIRST = 0x04,
  FARROW3_ATTR_INNER = 0x08,
  FARROW3_ATTR_LAST = 0x0C,
  FARROW3_ATTR_FLAG_MASK = 0x03, /* bit 0: closed (last point), on a curve (inner point) */
  FARROW3_ATTR_CLOSED = 0x01
};

#pragma pack(push, 1)

/* 8064 bytes. */
typedef struct TMcLayerTable {
  char names[FARROW3_LAYER_COUNT][FARROW3_LAYER_NAME_SIZE];
} TMcLayerTable;

/* Input record, 1128 bytes, filled by the caller and only read by the
 * library. Lengths in micrometres unless noted. */
typedef struct TMcParam {
  char path[260];            /*    0 source file */
  int32_t spotSize;          /*  260 spot size; stands in for a missing width or height */
  int32_t workSize;          /*  264 side of the square marking field */
  int32_t areaPixel;         /*  268 counts across the field; output runs -areaPixel/2..+areaPixel/2 */
  int32_t sizeX;             /*  272 requested output width */
  int32_t sizeY;             /*  276 requested output height */
  int32_t offsetX;           /*  280 where the reference point lands, from the field centre */
  int32_t offsetY;           /*  284 */
  int32_t rotation;          /*  288 hundredths of a degree, counter-clockwise */
  int32_t originType;        /*  292 FARROW3_ORIGIN_* */
  int32_t ratioType;         /*  296 FARROW3_RATIO_* */
  int32_t orderType;         /*  300 FARROW3_ORDER_* */
  int32_t fontLocale;        /*  304 non-zero: Japanese text rules; 0: Simplified Chinese */
  TMcLayerTable* layerNames; /* 308 8 bytes. Owned by the caller, read during the
                                call only; null converts every layer. */
  char strFontPath[260];     /*  316 stroke font files for DXF text; empty = none */
  char jis1FontPath[260];    /*  576 */
  char jis2FontPath[260];    /*  836 */
  int32_t fillPitch;         /* 1096 line pitch of DXF fills, on the output */
  int32_t fillAxis;          /* 1100 0 horizontal fill lines, 1 vertical */
  uint8_t joinDxf;           /* 1104 non-zero: join touching strokes of DXF input */
  uint8_t joinHpgl;          /* 1105 non-zero: join touching strokes of HPGL input */
  int32_t imageMode;         /* 1106 picture mode: 0 scan lines, 1 outlines, 2 ordered dither, 3 diffusion */
  int32_t imageDpi;          /* 1110 picture resolution, dots per inch */
  int32_t threshold;         /* 1114 grey threshold 0..255 */
  int32_t linePitch;         /* 1118 scan-line pitch */
  int32_t scanDirection;     /* 1122 0 along rows, non-zero along columns */
  uint8_t invert;            /* 1126 non-zero: light pixels are marked */
  uint8_t traceOption;       /* 1127 non-zero: simplify traced outlines */
} TMcParam;

/* Output point, 5 bytes: counts of the marking field, Y up, centre 0. */
typedef struct TMcVect {
  int16_t x;
  int16_t y;
  uint8_t attribute;
} TMcVect;

/* Extended output point, 9 bytes; the attribute keeps its low four bits. */
typedef struct TMcExtVect {
  int32_t x;
  int32_t y;
  uint8_t attribute;
} TMcExtVect;

/* Output record, 58 bytes, filled by the library. */
typedef struct TMcResult {
  TMcVect* points;            /*  0 8 bytes. The library's own array of FARROW3_MAX_POINTS
                                    entries: valid until the next conversion, never freed
                                    by the caller. Null until a conversion completes. */
  int32_t count;              /*  8 entries in points */
  int32_t sizeX;              /* 12 output width; workSize until known */
  int32_t sizeY;              /* 16 output height */
  int32_t dxfVersion;         /* 20 0 AC1006, 1 AC1009, 2 AC1012, 3 AC1014, 4 AC1015, 5 other / not DXF */
  char unsupportedEntity[31]; /* 24 first DXF entity type not converted; empty otherwise */
  uint8_t statusDetail;       /* 55 FARROW3_DETAIL_*: what a raised status means more precisely */
  uint8_t reserved[2];        /* 56 always zero */
} TMcResult;

#pragma pack(pop)

/* Converts param->path into result (see the statuses above). The result
 * record is complete whenever the status is 0 or a stored warning. */
FARROW3_EXPORT int32_t MultiConvert(const TMcParam* param, TMcResult* result);

/* As MultiConvert; when extPoints is not null it must hold FARROW3_MAX_POINTS
 * entries (owned by the caller) and also receives the points as 32-bit
 * values, without ordering or joining; *extCount (when extCount is not null)
 * receives their number. */
FARROW3_EXPORT int32_t MultiConvertExt(const TMcParam* param, TMcResult* result, TMcExtVect* extPoints,
                                       int32_t* extCount);

/* Fills *table (owned by the caller) with the layer names of a DXF file:
 * the number of names (0..128), or -1 when the file does not exist, is not a
 * ".dxf" file, cannot be read or is larger than 512 MiB. */
FARROW3_EXPORT int32_t GetDxfLayerList(const char* path, TMcLayerTable* table);

/* FARROW3_FILE_* from the extension of path; the file is not opened. */
FARROW3_EXPORT int32_t GetConvFileType(const char* path);

/* Decodes a JPEG file and writes it as a Windows bitmap (8-bit grey for grey
 * pictures, 24-bit otherwise) to bmpPath, replacing that file only when the
 * new one is complete. bmpPath is used exactly as given. 1 on success, 0 on
 * any failure. */
FARROW3_EXPORT int32_t JpegToBmpFile(const char* jpegPath, const char* bmpPath);

#undef FARROW3_EXPORT

/* The layout above, checked by every compiler that includes this header. */
#ifdef __cplusplus
#define FARROW3_LAYOUT_CHECK(condition) static_assert(condition, #condition)
#else
#define FARROW3_LAYOUT_CHECK(condition) _Static_assert(condition, #condition)
#endif
FARROW3_LAYOUT_CHECK(sizeof(TMcLayerTable) == 8064);
FARROW3_LAYOUT_CHECK(sizeof(TMcParam) == 1128);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, spotSize) == 260);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, fontLocale) == 304);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, layerNames) == 308);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, strFontPath) == 316);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, jis1FontPath) == 576);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, jis2FontPath) == 836);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, fillPitch) == 1096);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, fillAxis) == 1100);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, joinDxf) == 1104);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, joinHpgl) == 1105);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, imageMode) == 1106);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, scanDirection) == 1122);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, invert) == 1126);
FARROW3_LAYOUT_CHECK(offsetof(TMcParam, traceOption) == 1127);
FARROW3_LAYOUT_CHECK(sizeof(TMcVect) == 5);
FARROW3_LAYOUT_CHECK(sizeof(TMcExtVect) == 9);
FARROW3_LAYOUT_CHECK(offsetof(TMcExtVect, attribute) == 8);
FARROW3_LAYOUT_CHECK(sizeof(TMcResult) == 58);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, count) == 8);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, sizeX) == 12);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, sizeY) == 16);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, dxfVersion) == 20);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, unsupportedEntity) == 24);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, statusDetail) == 55);
FARROW3_LAYOUT_CHECK(offsetof(TMcResult, reserved) == 56);
#undef FARROW3_LAYOUT_CHECK

#ifdef __cplusplus
}
#endif

#endif /* FARROW3_H */
