/*
 * HLCamSim: what only the simulated SDK offers, for tests.
 *
 * Call counters: every call of an HLCAM_* function that reaches the SDK's
 * handle look-up (all of them but a few argument checks that fail at once) is
 * counted under the function's name, process-wide. Tests read and reset them
 * to prove, for example, that refreshing a pane calls no setter.
 * Thread-safe.
 */
#ifndef HLCAM_SIM_H
#define HLCAM_SIM_H

#include "hlcam_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Calls of the function named `function` (for example "HLCAM_Prop_SetValue")
 * since the last reset; 0 for a name never called. */
HLCAM_EXPORT long HLCAM_Sim_GetCallCount(const char* function);
/* Calls since the last reset of the functions that change the camera: those
 * whose name holds "Set", "Write", "Start", "Stop", "Load", "Do", "Update" or
 * "Vendor_Config" (HLCAM_Capa_SetValue, HLCAM_Cap_SetROI, HLCAM_Reg_Write,
 * HLCAM_Cap_Start, HLCAM_GenICam_SetElementValue ...), not counting the
 * simulation's own HLCAM_Sim_* controls. */
HLCAM_EXPORT long HLCAM_Sim_GetSetterCallCount(void);
/* Calls of all functions since the last reset. */
HLCAM_EXPORT long HLCAM_Sim_GetTotalCallCount(void);
/* Writes the names of the setters called since the last reset, separated by
 * commas, into `text` (cut to `size` bytes, always terminated). */
HLCAM_EXPORT void HLCAM_Sim_GetCalledSetters(char* text, int size);
/* Sets every counter to 0. */
HLCAM_EXPORT void HLCAM_Sim_ResetCallCounts(void);

/* The model keys of every camera the simulation knows (the keys of
 * HLCAM_SIM_CAMERAS), in catalogue order and separated by commas, written
 * into `text` (cut to `size` bytes, always terminated; `text` may be null
 * with `size` 0). Returns the length of the whole list. */
HLCAM_EXPORT int HLCAM_Sim_GetModelKeys(char* text, int size);

/* Gives capability `id` of the open camera `cam` the range `min` to `max`
 * (its default and current value are brought into it; its texts stay), as a
 * camera of another range would report it. HLCAM_ERR_NOT_SUPPORTED for a
 * capability the camera lacks, HLCAM_ERR_INVALID_PARAMETER when min > max. */
struct _tagHLCAM;
HLCAM_EXPORT int HLCAM_Sim_SetCapaRange(struct _tagHLCAM* cam, int id, int min, int max);

/* Over-temperature alarm: device information item 14 (which the simulated
 * camera otherwise reports as 0) reads `value` from now on, until set again.
 * HLCAM_ERR_INVALID_HANDLE for a camera that is not open. */
HLCAM_EXPORT int HLCAM_Sim_SetHighTemperatureAlarm(struct _tagHLCAM* cam, int value);

/* Flat-field calibration (capability 15): a step written as 1 (blank
 * background) reads 0 and a step written as 2 reads 3 once the camera has
 * delivered HLCAM_SIM_FLAT_FIELD_STEP_FRAMES more frames. With `stalled`
 * non-zero a running step never ends (it keeps reading 1 or 2) until the
 * switch is cleared again. HLCAM_ERR_INVALID_HANDLE for a camera that is
 * not open. */
#define HLCAM_SIM_FLAT_FIELD_STEP_FRAMES 3
HLCAM_EXPORT int HLCAM_Sim_SetFlatFieldStalled(struct _tagHLCAM* cam, int stalled);

/* The record append mode (HLCAM_REC_APPEND_*) last set on the open camera
 * `cam` with HLCAM_Rec_SetAppendMode (HLCAM_REC_APPEND_DIRECT before any);
 * HLCAM_ERR_INVALID_HANDLE for a camera that is not open. */
HLCAM_EXPORT int HLCAM_Sim_GetRecordAppendMode(struct _tagHLCAM* cam);

/* With `refused` non-zero, the record, image-file and profile functions
 * (HLCAM_Rec_*, HLCAM_File_*) of every camera report HLCAM_ERR_NOT_SUPPORTED
 * from now on, as those of a camera that does not offer them; 0 serves them
 * again. Process-wide; HLCAM_Api_Init serves them. */
HLCAM_EXPORT int HLCAM_Sim_SetFilesRefused(int refused);

/* The capture state of the open camera `cam`: *capturing is 1 from
 * HLCAM_Cap_Start to HLCAM_Cap_Stop, else 0; *attached is the frame block
 * attached with HLCAM_Buf_Attach (null when none is). Either pointer may be
 * null. HLCAM_ERR_INVALID_HANDLE for a camera that is not open. */
HLCAM_EXPORT int HLCAM_Sim_GetCaptureState(struct _tagHLCAM* cam, int* capturing, unsigned char** attached);

#ifdef __cplusplus
}
#endif

#endif /* HLCAM_SIM_H */
