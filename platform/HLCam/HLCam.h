/*
 * HLCam: the camera SDK interface used by the camera access layer.
 *
 * This library is our own stand-in for the maker's camera SDK: it serves a
 * set of simulated cameras (USB, GigE Vision, CameraLink, CoaXPress and a
 * network-stream camera) through the same flat C interface, so that the whole
 * live path of the program runs and can be tested on any machine.
 *
 * Which cameras are present: the environment variable HLCAM_SIM_CAMERAS, else
 * the line "cameras = ..." of the file hlcam-sim.ini in the configuration
 * folder given to HLCAM_Api_Init, else "orvek880,vantor8" (one monochrome and
 * one colour USB camera; when the transports chosen with HLCAM_API_TRANSPORTS
 * exclude USB, one camera of each chosen transport). The value is a
 * comma-separated list of model keys, each optionally followed by
 * ":WIDTHxHEIGHT" for another sensor size, or "none" for no camera at all
 * (cameras can also be plugged and unplugged at run time: HLCAM_Sim_*):
 *   orvek880      USB 3.0, monochrome, cooled, 2048 x 2048, 8/16 bit
 *                 (reports its acquisition buffer, information items 25, 26)
 *   vantor8       USB 3.0, colour (Bayer), 2048 x 1536, 8/12 bit
 *   vantoraf12    USB, colour, motorised focus (C-mount mode), window
 *                 heating, mains frequency 50/60 Hz or DC, 1920 x 1080
 *   orvek520bsiv3 USB, monochrome, rolling-scan readout, 2048 x 2048
 *   spectra2048   USB, monochrome, spectrograph image, 2048 x 512
 *   pw7362mcl     CameraLink, monochrome, cooled, 2048 x 2048, 16 bit
 *   ze990gige     GigE Vision (GenICam), monochrome, cooled, 2448 x 2048
 *   pemba7302     CoaXPress (GenICam) behind a frame grabber, 4096 x 3072
 *   orvek5ktdi    CoaXPress TDI line scan, 4096 wide; a frame is one grabber
 *                 buffer ("BufferHeight") of lines at "AcquisitionLineRate"
 *   brisel5krtsp  network stream (RTSP), colour, 1920 x 1080
 * HLCAM_SIM_DRIFT (or "drift = ...") moves the specimen under the camera at
 * that many pixels per second (default 0); a few particles always move
 * through microscope scenes. HLCAM_SIM_NOISE=0 (or "noise = 0"; "off" too)
 * renders every camera of the next HLCAM_Api_Init without shot and read
 * noise: a still scene (the spectrograph's) then gives identical frames.
 * Raw frames of HLCAM_Buf_GetData (the data callback's frames) come unpacked
 * in 8 or 16-bit samples by default. HLCAM_SIM_RAW_PACKING (or
 * "rawpacking = ...") packs 10 and 12-bit frames: "packed" gives the GigE
 * Vision Mono/Bayer 10 and 12 Packed codes (0x010C0004, 0x010C0006,
 * 0x010C0026..0x010C002D: 2 samples in 3 bytes, each sample's high 8 bits in
 * a byte of its own, the low bits of both in the middle byte, the first
 * sample's in its low nibble); "pfnc" gives the PFNC 10p and 12p codes
 * (0x010A0046, 0x010C0047, Bayer 0x010A0052..58 and 0x010C0053..59: the
 * samples as one LSB-first bit stream). nDataLength is then the packed byte
 * count and nElemBytes stays 2. HLCAM_SIM_BAYER_PHASE (or "bayerphase =
 * ...": "rg" default, "gr", "gb", "bg") chooses the top-left 2 x 2 cell of
 * raw colour frames; the other phases are the RGGB frame moved by one column
 * and/or row. Both are read at HLCAM_Api_Init.
 * For every camera of the next HLCAM_Api_Init: HLCAM_SIM_LINE_US (or
 * "lineus = ...") sets the readout time per sensor row in microseconds and
 * HLCAM_SIM_TRANSFER_MBPS (or "transfermbps = ...") the link rate in MB/s
 * (unset or not positive: each model's own; 2048 x 2048 16-bit frames run at
 * 100 fps with 4, 1000 and an exposure of 9.8 ms); HLCAM_SIM_WITHOUT_CAPAS
 * (or "withoutcapas = ...") lists capability ids, separated by commas, that
 * the cameras lack.
 *
 * Conventions
 * - Every function returns HLCAM_OK (1) on success; any other value is a
 *   failure code (HLCAM_ERR_*). No function throws or crashes on bad input:
 *   null pointers, unknown or closed handles, unknown ids and out-of-range
 *   values are reported by their failure codes. Buffers and the sizes that
 *   the caller gives for them are trusted.
 * - Device functions take the open-camera record _tagHLCAM, filled by
 *   HLCAM_Dev_Open. The record belongs to the caller; the SDK keeps nothing
 *   that points into it.
 * - All functions are thread-safe. Calls on one camera are serialised inside
 *   the SDK, except that HLCAM_Buf_WaitForFrame waits without holding the
 *   camera, so HLCAM_Buf_AbortWait, HLCAM_Cap_Stop and settings calls from
 *   other threads proceed while a wait is pending.
 * - Texts are NUL-terminated 8-bit texts.
 */
#ifndef HLCAM_H
#define HLCAM_H

#include <stddef.h>
#include <stdint.h>

#include "hlcam_export.h"
#include "HLCamIds.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ------------------------------------------------------- */

#define HLCAM_OK 1
#define HLCAM_ERR_FAILED            ((int)0x80000001) /* generic failure */
#define HLCAM_ERR_NOT_INITIALISED   ((int)0x80000002) /* HLCAM_Api_Init not called */
#define HLCAM_ERR_INVALID_HANDLE    ((int)0x80000003) /* null, unknown or closed camera */
#define HLCAM_ERR_INVALID_PARAMETER ((int)0x80000004) /* null pointer or bad argument */
#define HLCAM_ERR_NOT_SUPPORTED     ((int)0x80000005) /* the camera lacks the id or feature */
#define HLCAM_ERR_OUT_OF_RANGE      ((int)0x80000006) /* value outside the attribute range */
#define HLCAM_ERR_BUSY              ((int)0x80000007) /* capture runs, camera already open ... */
#define HLCAM_ERR_TIMEOUT           ((int)0x80000008) /* no frame within the time-out */
#define HLCAM_ERR_ABORTED           ((int)0x80000009) /* wait ended by HLCAM_Buf_AbortWait or stop */
#define HLCAM_ERR_NOT_STARTED       ((int)0x8000000A) /* capture or recording not running */
#define HLCAM_ERR_NO_BUFFER         ((int)0x8000000B) /* no (or too small a) frame buffer */
#define HLCAM_ERR_NO_DATA           ((int)0x8000000C) /* no frame captured yet */
#define HLCAM_ERR_FILE              ((int)0x8000000D) /* file cannot be read or written */
#define HLCAM_ERR_ACCESS            ((int)0x8000000E) /* GenICam node not readable/writable */
#define HLCAM_ERR_NO_MORE           ((int)0x8000000F) /* element walk reached its end */
#define HLCAM_ERR_MULTIROI_COUNT    ((int)0x80000311) /* more than 256 regions */
#define HLCAM_ERR_MULTIROI_OVERLAP  ((int)0x80000312) /* regions overlap */

/* ---- Frame formats, image-file formats, codecs --------------------------- */

#define HLCAM_FORMAT_RAW       0x10 /* raw sensor data (Bayer on colour cameras) */
#define HLCAM_FORMAT_PROCESSED 0x11 /* the camera's usual processed format (BGR on colour) */

#define HLCAM_FILE_TIFF 2
#define HLCAM_FILE_PNG  4
#define HLCAM_FILE_JPEG 8
#define HLCAM_FILE_BMP  16

/* Recorder codecs are FourCC codes, first character in the low byte. */
#define HLCAM_FOURCC(a, b, c, d) \
    ((int)((unsigned)(a) | ((unsigned)(b) << 8) | ((unsigned)(c) << 16) | ((unsigned)(d) << 24)))
#define HLCAM_CODEC_RAW   HLCAM_FOURCC('D', 'I', 'B', ' ') /* uncompressed */
#define HLCAM_CODEC_MPEG4 HLCAM_FOURCC('M', 'P', 'G', '4')
#define HLCAM_CODEC_MJPEG HLCAM_FOURCC('M', 'J', 'P', 'G')

/* Record append modes of HLCAM_Rec_SetAppendMode. */
#define HLCAM_REC_APPEND_DIRECT   1 /* each frame is encoded in the calling thread */
#define HLCAM_REC_APPEND_BUFFERED 2 /* frames are queued and encoded by the recorder thread */

/* Firmware update kinds of HLCAM_Vendor_Update. */
#define HLCAM_UPDATE_FPGA    2
#define HLCAM_UPDATE_PACKAGE 4 /* a zip package */

/* ---- Records ------------------------------------------------------------- */

/* SDK start-up record of HLCAM_Api_Init. */
typedef struct _tagHLCAM_INIT {
    int nCameraCount;        /* out: cameras found */
    const char* pConfigPath; /* in: the configuration folder (profiles, settings) */
} HLCAM_INIT;

/* Open-camera record: the caller sets nIndex; HLCAM_Dev_Open sets hDevice. */
typedef struct _tagHLCAM {
    int nIndex;
    void* hDevice; /* opaque; null while closed */
} HLCAM;

/* One device information item (HLCAM_INFO_* ids). */
typedef struct _tagHLCAM_DEV_INFO {
    int nID;        /* in: item id */
    int nExtra;     /* in: item argument (resolution index for items 10 and 11) */
    int nValue;     /* out: numeric value */
    char szText[128]; /* out: text value (always filled, also for numeric items) */
} HLCAM_DEV_INFO;

typedef struct _tagHLCAM_CAPA_ATTR {
    int nID; /* in */
    int nMin;
    int nMax;
    int nDef;
    int nStep;
} HLCAM_CAPA_ATTR;

typedef struct _tagHLCAM_PROP_ATTR {
    int nID;      /* in */
    int nChannel; /* in */
    double dMin;
    double dMax;
    double dDef;
    double dStep;
} HLCAM_PROP_ATTR;

/*
 * Frame record. The same memory as the system's shared frame record: a frame
 * block is this record (and its extension, below) in the first nHeaderSize
 * bytes followed by the pixels. pBuffer points at the START of such a block;
 * the pixels begin nHeaderSize bytes after it. Rows are nWidthStep bytes,
 * samples nElemBytes bytes (LSB-aligned), channels interleaved B, G, R.
 */
typedef struct _tagHLCAM_FRAME {
    uint8_t szSignature[8];  /*  0 */
    uint16_t nHeaderSize;    /*  8: bytes before the pixels (1024) */
    uint16_t nReserved0;     /* 10 */
    uint16_t nWidth;         /* 12 */
    uint16_t nHeight;        /* 14 */
    uint32_t nWidthStep;     /* 16: bytes per row */
    uint8_t nDepth;          /* 20: bits per sample as delivered */
    uint8_t nReserved1;      /* 21 */
    uint8_t nChannels;       /* 22: 1 mono or raw Bayer, 3 colour */
    uint8_t nElemBytes;      /* 23: 1 or 2 */
    uint8_t nFormat;         /* 24: requested format, HLCAM_FORMAT_RAW or _PROCESSED */
    uint8_t nReserved2[3];   /* 25 */
    uint32_t nFrameIndex;    /* 28: camera frame counter */
    uint32_t nImageSize;     /* 32: nWidthStep * nHeight */
    uint32_t nReservedCount; /* 36 */
    uint32_t nPixelFormat;   /* 40: GenICam pixel-format code of the pixels */
    uint32_t nReserved3;     /* 44 */
    uint8_t* pBuffer;        /* 48: start of the frame block */
} HLCAM_FRAME;

/*
 * Frame block header beyond the frame record. The SDK writes these fields into
 * every frame block it fills (attached or allocated buffers). The histogram
 * pointer (offset 56) is set by the owner of an attached buffer; the SDK
 * writes the four per-channel histograms there only when the pointer lies in
 * the attached buffer with room for HLCAM_HISTOGRAM_BYTES, and only while
 * histogram statistics (capability 10) are on.
 */
#define HLCAM_HEADER_SIZE            1024
#define HLCAM_HDR_HISTOGRAM_PTR      56  /* pointer: 4 channels x 65536 uint32 counts */
#define HLCAM_HDR_LOW_LEVEL          64  /* uint16 */
#define HLCAM_HDR_HIGH_LEVEL         66  /* uint16 */
#define HLCAM_HDR_EXPOSURE_MS        136 /* double */
#define HLCAM_HDR_CHANNEL_MEANS      268 /* 4 x int32, channel 0 (all) first */
#define HLCAM_HDR_CHANNEL_STDDEVS    288 /* 4 x double */
#define HLCAM_HDR_TIMESTAMP_MS       320 /* double, since capture start */
#define HLCAM_HDR_INTERVAL_MS        328 /* double, since the previous frame */
#define HLCAM_HISTOGRAM_BINS         65536
#define HLCAM_HISTOGRAM_BYTES        (4 * HLCAM_HISTOGRAM_BINS * 4)

/* Raw-frame header of HLCAM_Buf_GetData. pData stays valid until the next
 * HLCAM_Buf_GetData on the same camera, or until capture stops. */
typedef struct _tagHLCAM_RAWIMG_HEADER {
    uint16_t nWidth;
    uint16_t nHeight;
    uint8_t nDepth;
    uint8_t nChannels;
    uint8_t nElemBytes;
    uint8_t nReserved;
    uint32_t nFrameIndex;
    uint32_t nDataLength;
    uint32_t nPixelFormat;
    double dExposure;   /* ms */
    double dTimeStamp;  /* ms since capture start */
    double dInterval;   /* ms since the previous frame */
    uint8_t* pData;
} HLCAM_RAWIMG_HEADER;

typedef struct _tagHLCAM_ROI_ATTR {
    int bEnable;
    int nHOffset;
    int nVOffset;
    int nWidth;
    int nHeight;
} HLCAM_ROI_ATTR;

/* Multi-region record: bRegion 1 when the record carries a region; nMode 2
 * switches multi-ROI on, 0 off, 1 adds the region given. */
typedef struct _tagHLCAM_MULTIROI_ATTR {
    int bRegion;
    int nMode;
    int nHOffset;
    int nVOffset;
    int nWidth;
    int nHeight;
} HLCAM_MULTIROI_ATTR;

/* Trigger modes: 0 free run, 1 standard, 17 standard without overlap,
 * 2 synchronisation/CC1, 3 global, 4 software. */
typedef struct _tagHLCAM_TRIGGER_ATTR {
    int nTgrMode;
    int nExpMode;      /* 0 exposure by software, 1 by trigger width */
    int nEdgeMode;     /* 1 rising, 0 falling */
    int nDelayTm;      /* us */
    int nFrames;       /* frames per trigger, 1..65535 */
    int nBufferFrames; /* acquisition buffer frames */
} HLCAM_TRIGGER_ATTR;

/* Trigger output kinds: 0 low, 1 high, 3 exposure start, 4 global exposure,
 * 5 readout end, 6 trigger ready. */
typedef struct _tagHLCAM_TRGOUT_ATTR {
    int nTgrOutPort;
    int nTgrOutMode;
    int nEdgeMode;
    int nDelayTm;
    int nWidth;
} HLCAM_TRGOUT_ATTR;

/* Free binning: mode 0 sum, 1 average; factors 1..8. */
typedef struct _tagHLCAM_BIN_ATTR {
    int bEnable;
    int nMode;
    int nHorizontal;
    int nVertical;
} HLCAM_BIN_ATTR;

/* Calculation region: type 0 white balance, 3 focus, 4 exposure. */
typedef struct _tagHLCAM_CALC_ROI_ATTR {
    int bEnable;
    int nType;
    int nHOffset;
    int nVOffset;
    int nWidth;
    int nHeight;
} HLCAM_CALC_ROI_ATTR;

/* Background subtraction image. The SDK copies the pixels when the record is
 * set; the caller's buffer may be reused afterwards. */
typedef struct _tagHLCAM_IMG_BACKGROUND {
    uint32_t bEnable;
    uint16_t nWidth;
    uint16_t nHeight;
    uint8_t nChannels;
    uint8_t nElemBytes;
    uint16_t nReserved;
    uint32_t nImageSize;
    uint8_t* pBuffer; /* nImageSize bytes, laid out as the processed frame */
} HLCAM_IMG_BACKGROUND;

/* Image arithmetic with a constant: mode 0 add, 1 subtract, 2 multiply,
 * 3 divide; value 0..65535. */
typedef struct _tagHLCAM_IMG_MATH {
    uint32_t bEnable;
    int nMode;
    int nValue;
} HLCAM_IMG_MATH;

typedef struct _tagHLCAM_REC_ATTR {
    int nCodec;        /* HLCAM_CODEC_* (FourCC) */
    const char* pPath; /* the video file */
    float fFrameRate;  /* playback frame rate */
} HLCAM_REC_ATTR;

typedef struct _tagHLCAM_FILE_ATTR {
    int nFormat;          /* HLCAM_FILE_*; the SDK adds the suffix */
    const char* pPath;    /* path without suffix */
    HLCAM_FRAME* pFrame;  /* the frame; pFrame->pBuffer points at its block */
} HLCAM_FILE_ATTR;

typedef struct _tagHLCAM_REG_ATTR {
    uint32_t nAddress;
    char* pBuffer;
    int nSize;
} HLCAM_REG_ATTR;

typedef struct _tagHLCAM_UPDATE_ATTR {
    int nKind;         /* HLCAM_UPDATE_* */
    const char* pPath; /* the firmware file */
} HLCAM_UPDATE_ATTR;

/* GenICam node tree selector. */
typedef enum _tagHLXML_DEVICE {
    HLXML_DEVICE_CAMERA = 0,
    HLXML_DEVICE_GRABBER = 1
} HLXML_DEVICE;

typedef enum _tagHLDATA_RW {
    HLDATA_READ = 0,
    HLDATA_WRITE = 1
} HLDATA_RW;

/* GenICam node types, access modes and representations. */
#define HLCAM_ELEM_INTEGER     2
#define HLCAM_ELEM_BOOLEAN     3
#define HLCAM_ELEM_COMMAND     4
#define HLCAM_ELEM_FLOAT       5
#define HLCAM_ELEM_STRING      6
#define HLCAM_ELEM_REGISTER    7
#define HLCAM_ELEM_CATEGORY    8
#define HLCAM_ELEM_ENUMERATION 9

#define HLCAM_ACCESS_NA 0
#define HLCAM_ACCESS_WO 2
#define HLCAM_ACCESS_RO 3
#define HLCAM_ACCESS_RW 4

#define HLCAM_REPR_IPV4      5
#define HLCAM_REPR_MAC       6
#define HLCAM_REPR_TIMESTAMP 8

typedef union _tagHLCAM_ELEMENT_VALUE {
    int64_t n; /* integer, boolean, enumeration index, command value */
    double d;  /* float */
} HLCAM_ELEMENT_VALUE;

/*
 * One GenICam node (128 bytes, fixed offsets). The node is selected by pName.
 * Texts and the entry array are owned by the SDK and stay valid while the
 * camera is open. pData is the caller's buffer: a string read fills it with at
 * most nMax + 1 bytes (terminator included); a register read fills nMax bytes
 * (the register length; a caller that did not read the attributes first gets
 * the register length of the node, 4 for every register of these cameras).
 */
typedef struct _tagHLCAM_ELEMENT {
    uint8_t bLocked;          /*   0 */
    uint8_t nLevel;           /*   1: depth in the tree, 0 for "Root" */
    uint16_t nRepresentation; /*   2 */
    int32_t nType;            /*   4: HLCAM_ELEM_* */
    int32_t nAccess;          /*   8: HLCAM_ACCESS_* */
    int32_t nVisibility;      /*  12: 0 Beginner, 1 Expert, 2 Guru, 3 invisible */
    HLCAM_ELEMENT_VALUE vDefault; /* 16 */
    HLCAM_ELEMENT_VALUE vValue;   /* 24 */
    HLCAM_ELEMENT_VALUE vMin;     /* 32 */
    HLCAM_ELEMENT_VALUE vMax;     /* 40: enumeration: last index; string: longest length */
    HLCAM_ELEMENT_VALUE vInc;     /* 48: 0 = none */
    int64_t nCommandValue;    /*  56: value written to execute a command */
    const char* pName;        /*  64 */
    const char* pDisplayName; /*  72 */
    char* pData;              /*  80: caller's string or register buffer */
    const char* pDescription; /*  88 */
    const char* pUnit;        /*  96 */
    const char* const* ppEntries; /* 104: enumeration entry names, index 0..vMax.n */
    int64_t nPollingTime;     /* 112: ms; non-zero marks a polled node */
    int64_t nPrecision;       /* 120: decimals of a float node */
} HLCAM_ELEMENT;

/* Per-frame data callback; called on the SDK's capture thread after every
 * frame, with the context given at registration. Inside it the caller may
 * fetch the frame with HLCAM_Buf_GetData. */
typedef void (*HLCAM_DATA_CALLBACK)(void* context);

/* ---- Library ------------------------------------------------------------- */

/* Starts the SDK: enumerates the simulated cameras of the transports chosen
 * with HLCAM_Api_Config(HLCAM_API_TRANSPORTS, ...) and stores the
 * configuration folder. nTimeoutMs bounds the enumeration (the simulation
 * never needs it). Calling it again restarts the SDK. */
HLCAM_EXPORT int HLCAM_Api_Init(HLCAM_INIT* init, int nTimeoutMs);
/* Closes every open camera and stops the SDK; harmless when not started. */
HLCAM_EXPORT int HLCAM_Api_Uninit(void);
/* API configuration items (HLCAM_API_*); returns 1 or the item's value. */
HLCAM_EXPORT int HLCAM_Api_Config(int item, int value);

/* ---- Devices -------------------------------------------------------------- */

HLCAM_EXPORT int HLCAM_Dev_Open(HLCAM* cam);
HLCAM_EXPORT int HLCAM_Dev_Close(HLCAM* cam);
HLCAM_EXPORT int HLCAM_Dev_GetInfo(HLCAM* cam, HLCAM_DEV_INFO* info);

/* ---- Capabilities, properties, vendor properties --------------------------- */

HLCAM_EXPORT int HLCAM_Capa_GetAttr(HLCAM* cam, HLCAM_CAPA_ATTR* attr);
HLCAM_EXPORT int HLCAM_Capa_GetValue(HLCAM* cam, int id, int* value);
/* A numeric value outside the attribute range is clamped to it (and to its
 * step); a value with no entry in a list capability is HLCAM_ERR_OUT_OF_RANGE. */
HLCAM_EXPORT int HLCAM_Capa_SetValue(HLCAM* cam, int id, int value);
/* The text of one value of a capability (a list entry, or the number). */
HLCAM_EXPORT int HLCAM_Capa_GetValueText(HLCAM* cam, int id, int value, char* text, int size);

HLCAM_EXPORT int HLCAM_Prop_GetAttr(HLCAM* cam, HLCAM_PROP_ATTR* attr);
HLCAM_EXPORT int HLCAM_Prop_GetValue(HLCAM* cam, int id, double* value, int channel);
/* As capabilities: numeric values are clamped, list values must exist. The
 * channel (0..3) matters for per-channel properties (12 channel gain, 10 and
 * 11 levels, 42 level percentage; channel 0 of property 12 sets all three
 * gains); other properties ignore it. */
HLCAM_EXPORT int HLCAM_Prop_SetValue(HLCAM* cam, int id, double value, int channel);
HLCAM_EXPORT int HLCAM_Prop_GetValueText(HLCAM* cam, int id, double value, char* text, int size);

HLCAM_EXPORT int HLCAM_Vendor_Prop_GetAttr(HLCAM* cam, HLCAM_PROP_ATTR* attr);
HLCAM_EXPORT int HLCAM_Vendor_Prop_GetValue(HLCAM* cam, int id, double* value, int channel);
HLCAM_EXPORT int HLCAM_Vendor_Prop_SetValue(HLCAM* cam, int id, double value, int channel);
/* Vendor configuration of one camera: 0 configure background correction,
 * 2 load the background correction data. */
HLCAM_EXPORT int HLCAM_Vendor_Config(HLCAM* cam, int item);
/* Global vendor configuration: item 0 is the factory-test switch (0 or 1). */
HLCAM_EXPORT int HLCAM_Vendor_ConfigEx(int item, int value);
/* Firmware update from a file; progress through HLCAM_Api_Config(3, 0). */
HLCAM_EXPORT int HLCAM_Vendor_Update(HLCAM* cam, const HLCAM_UPDATE_ATTR* update);

/* ---- Capture and capture records ------------------------------------------- */

/* Starts capture with the given trigger mode (also stored in the trigger
 * record); HLCAM_ERR_BUSY while capture already runs. In free run the frame
 * interval follows exposure, readout (rows x line time), link bandwidth and
 * the frame-rate property 25; the first frame comes one interval after start. */
HLCAM_EXPORT int HLCAM_Cap_Start(HLCAM* cam, int triggerMode);
/* Stops capture; ends pending waits. Harmless when not capturing. */
HLCAM_EXPORT int HLCAM_Cap_Stop(HLCAM* cam);
/* Drops the frames not yet taken and pending triggers, so the next wait
 * returns a new frame. */
HLCAM_EXPORT int HLCAM_Cap_ClearBuffer(HLCAM* cam);
/* Announces a buffer slot for a frame-grabber ring (index 0..63); the
 * simulation keeps the announcement only. */
HLCAM_EXPORT int HLCAM_Cap_AnnounceBuffer(HLCAM* cam, int index, void* buffer);
/* Software trigger (trigger mode 4): the camera delivers nFrames frames, each
 * after the trigger delay and its exposure. A line 1..3 simulates a pulse on
 * that hardware trigger input instead (modes 1, 2, 3, 17). A trigger that the
 * current mode does not take is HLCAM_ERR_NOT_SUPPORTED. */
HLCAM_EXPORT int HLCAM_Cap_DoSoftwareTrigger(HLCAM* cam, int line);

HLCAM_EXPORT int HLCAM_Cap_GetROI(HLCAM* cam, HLCAM_ROI_ATTR* roi);
/* A region is clamped into the image and aligned to 4 pixels; bEnable 0 is the
 * full image. */
HLCAM_EXPORT int HLCAM_Cap_SetROI(HLCAM* cam, const HLCAM_ROI_ATTR* roi);
HLCAM_EXPORT int HLCAM_Cap_GetMultiROI(HLCAM* cam, HLCAM_MULTIROI_ATTR* roi);
HLCAM_EXPORT int HLCAM_Cap_SetMultiROI(HLCAM* cam, const HLCAM_MULTIROI_ATTR* roi);
HLCAM_EXPORT int HLCAM_Cap_GetTrigger(HLCAM* cam, HLCAM_TRIGGER_ATTR* trigger);
HLCAM_EXPORT int HLCAM_Cap_SetTrigger(HLCAM* cam, const HLCAM_TRIGGER_ATTR* trigger);
HLCAM_EXPORT int HLCAM_Cap_GetTriggerOut(HLCAM* cam, HLCAM_TRGOUT_ATTR* out);
HLCAM_EXPORT int HLCAM_Cap_SetTriggerOut(HLCAM* cam, const HLCAM_TRGOUT_ATTR* out);
HLCAM_EXPORT int HLCAM_Cap_GetBIN(HLCAM* cam, HLCAM_BIN_ATTR* bin);
HLCAM_EXPORT int HLCAM_Cap_SetBIN(HLCAM* cam, const HLCAM_BIN_ATTR* bin);
HLCAM_EXPORT int HLCAM_Cap_GetBackGround(HLCAM* cam, HLCAM_IMG_BACKGROUND* background);
HLCAM_EXPORT int HLCAM_Cap_SetBackGround(HLCAM* cam, const HLCAM_IMG_BACKGROUND* background);
HLCAM_EXPORT int HLCAM_Cap_GetMath(HLCAM* cam, HLCAM_IMG_MATH* math);
HLCAM_EXPORT int HLCAM_Cap_SetMath(HLCAM* cam, const HLCAM_IMG_MATH* math);
/* The caller fills nType; the record of that region is returned. */
HLCAM_EXPORT int HLCAM_Calc_GetROI(HLCAM* cam, HLCAM_CALC_ROI_ATTR* roi);
HLCAM_EXPORT int HLCAM_Calc_SetROI(HLCAM* cam, const HLCAM_CALC_ROI_ATTR* roi);

/* ---- Buffers and frames --------------------------------------------------- */

/* The SDK allocates its own frame block, large enough for any frame of the
 * camera (full sensor, 16-bit, histograms behind the pixels), and fills the
 * record: the current geometry in the format requested in frame->nFormat,
 * nHeaderSize and pBuffer (the SDK's block, owned by the SDK until
 * HLCAM_Buf_Release). Frames go to it while no buffer is attached. */
HLCAM_EXPORT int HLCAM_Buf_Alloc(HLCAM* cam, HLCAM_FRAME* frame);
HLCAM_EXPORT int HLCAM_Buf_Release(HLCAM* cam);
/* The caller's block of `size` bytes becomes the capture buffer; the caller
 * owns it and must not free it before HLCAM_Buf_Detach. */
HLCAM_EXPORT int HLCAM_Buf_Attach(HLCAM* cam, unsigned char* buffer, int size);
HLCAM_EXPORT int HLCAM_Buf_Detach(HLCAM* cam);
/* Waits up to timeoutMs (negative: without limit) for the next frame not yet
 * delivered, writes it in the format requested in frame->nFormat into the
 * attached buffer (else the allocated one) and fills the record. The camera
 * keeps nBufferFrames frames of its trigger record (a triggered burst
 * entirely); older ones are dropped. Returns HLCAM_ERR_TIMEOUT,
 * HLCAM_ERR_ABORTED (HLCAM_Buf_AbortWait, HLCAM_Cap_Stop, HLCAM_Dev_Close),
 * HLCAM_ERR_NOT_STARTED or HLCAM_ERR_NO_BUFFER (none, or too small). */
HLCAM_EXPORT int HLCAM_Buf_WaitForFrame(HLCAM* cam, HLCAM_FRAME* frame, int timeoutMs);
/* Ends a pending (or the next) wait on this camera at once. */
HLCAM_EXPORT int HLCAM_Buf_AbortWait(HLCAM* cam);
/* Writes the last delivered frame again, in the format now requested. */
HLCAM_EXPORT int HLCAM_Buf_CopyFrame(HLCAM* cam, HLCAM_FRAME* frame);
/* The current raw frame (see HLCAM_RAWIMG_HEADER). */
HLCAM_EXPORT int HLCAM_Buf_GetData(HLCAM* cam, HLCAM_RAWIMG_HEADER* header);
/* Registers (or, with a null callback, removes) the per-frame data callback. */
HLCAM_EXPORT int HLCAM_Buf_DataCallBack(HLCAM* cam, HLCAM_DATA_CALLBACK callback, void* context);

/* ---- Recorder ------------------------------------------------------------- */

HLCAM_EXPORT int HLCAM_Rec_Start(HLCAM* cam, const HLCAM_REC_ATTR* rec);
HLCAM_EXPORT int HLCAM_Rec_AppendFrame(HLCAM* cam, const HLCAM_FRAME* frame);
/* Ends the record: HLCAM_ERR_FILE when a frame, the file's end or its close
 * could not be written. A camera unplugged under its record ended it: this
 * still answers for that camera, once, with how its file was closed. */
HLCAM_EXPORT int HLCAM_Rec_Stop(HLCAM* cam);
HLCAM_EXPORT int HLCAM_Rec_SetAppendMode(HLCAM* cam, int mode);

/* ---- Files ---------------------------------------------------------------- */

HLCAM_EXPORT int HLCAM_File_SaveImage(HLCAM* cam, const HLCAM_FILE_ATTR* file);
/* Profiles are kept in the "profiles" folder of the configuration folder; the
 * name is reduced to a plain file name there. */
HLCAM_EXPORT int HLCAM_File_SaveProfiles(HLCAM* cam, const char* name);
HLCAM_EXPORT int HLCAM_File_LoadProfiles(HLCAM* cam, const char* name);

/* ---- Registers -------------------------------------------------------------- */

HLCAM_EXPORT int HLCAM_Reg_Read(HLCAM* cam, HLCAM_REG_ATTR* reg);
HLCAM_EXPORT int HLCAM_Reg_Write(HLCAM* cam, const HLCAM_REG_ATTR* reg);
HLCAM_EXPORT int HLCAM_GenICam_GetRegisterValue(HLCAM* cam, char* buffer, uint64_t address, int size);
HLCAM_EXPORT int HLCAM_GenICam_SetRegisterValue(HLCAM* cam, const char* buffer, uint64_t address, int size);

/* ---- GenICam nodes ---------------------------------------------------------- */

/* Fills the attributes and current value of the node `name`. When
 * element->pName is null it is set to the SDK's copy of the name. */
HLCAM_EXPORT int HLCAM_GenICam_ElementAttr(HLCAM* cam, HLCAM_ELEMENT* element, const char* name,
                                           HLXML_DEVICE device);
/* Replaces the record by the node that follows `name` in tree order (every
 * category before the nodes below it; the walk starts at "Root"). Returns
 * HLCAM_ERR_NO_MORE after the last node. pName then points at the SDK's name. */
HLCAM_EXPORT int HLCAM_GenICam_ElementAttrNext(HLCAM* cam, HLCAM_ELEMENT* element, const char* name,
                                               HLXML_DEVICE device);
/* Reads the current value of the node element->pName into vValue (or pData
 * for string and register nodes). */
HLCAM_EXPORT int HLCAM_GenICam_GetElementValue(HLCAM* cam, HLCAM_ELEMENT* element, HLXML_DEVICE device);
/* Writes vValue (or pData) to the node element->pName; for a command the
 * write executes it. nType tells how to read the value; a zero nType takes
 * the node's own type. */
HLCAM_EXPORT int HLCAM_GenICam_SetElementValue(HLCAM* cam, HLCAM_ELEMENT* element, HLXML_DEVICE device);
/* Reads (HLDATA_READ: file to camera) or writes (HLDATA_WRITE: camera to
 * file) the camera's DSNU/PRNU correction data. */
HLCAM_EXPORT int HLCAM_GenICam_DSNUDataRW(HLCAM* cam, const char* path, HLDATA_RW rw);
HLCAM_EXPORT int HLCAM_GenICam_PRNUDataRW(HLCAM* cam, const char* path, HLDATA_RW rw);

/* ---- Colour --------------------------------------------------------------- */

/* The colour-temperature index (property HLCAM_PROP_COLOR_TEMPERATURE) whose
 * white balance is closest to the given channel gains. */
HLCAM_EXPORT int HLCAM_Index_GetColorTemperature(HLCAM* cam, int red, int green, int blue, int* index);

/* ---- Simulation only: cameras plugged and unplugged at run time ------------ */

/* Device events of the simulation. */
#define HLCAM_SIM_EVENT_ARRIVAL 1
#define HLCAM_SIM_EVENT_REMOVAL 2
/* Called on every plug (arrival) and unplug (removal) with a device text
 * "usb\\vid_XXXX&pid_XXXX\\SERIAL" (four lower-case hexadecimal digits each), on
 * the thread that plugged or unplugged; never while an SDK lock is held. */
typedef void (*HLCAM_SIM_DEVICE_EVENT)(int event, const char* device, void* context);

/* The plugged set starts as the cameras of the last enumeration (units 0, 1,
 * ... in list order). A changed set takes effect at the next HLCAM_Api_Init.
 * An unplugged open camera stays open but reports connection state
 * (HLCAM_INFO_CONNECTION_STATE) 1; its pending waits end with a failure code
 * and every other call on it fails with HLCAM_ERR_INVALID_HANDLE until it is
 * closed, but HLCAM_Rec_Stop, which tells how the unplug ended its record. */
/* Replaces the plugged set by a list as in HLCAM_SIM_CAMERAS ("none" or
 * empty: no camera); every camera of the old set is unplugged, every one of
 * the new set plugged. Null ends run-time plugging: the next enumeration
 * reads HLCAM_SIM_CAMERAS or hlcam-sim.ini again. */
HLCAM_EXPORT int HLCAM_Sim_SetCameras(const char* list);
/* Plugs one camera of a model key; its unit number goes to *unit (may be
 * null). HLCAM_ERR_INVALID_PARAMETER for an unknown key. */
HLCAM_EXPORT int HLCAM_Sim_Plug(const char* key, int* unit);
/* Unplugs camera `unit`; HLCAM_ERR_OUT_OF_RANGE when it is not plugged. */
HLCAM_EXPORT int HLCAM_Sim_Unplug(int unit);
/* The unit number of camera `index` of the last enumeration. */
HLCAM_EXPORT int HLCAM_Sim_GetUnit(int index, int* unit);
/* The device-event callback (null: none). */
HLCAM_EXPORT int HLCAM_Sim_SetDeviceEventCallback(HLCAM_SIM_DEVICE_EVENT callback, void* context);

#ifdef __cplusplus
}
#endif

#endif /* HLCAM_H */
