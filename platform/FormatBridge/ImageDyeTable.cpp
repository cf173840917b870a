/*
 * Holds the shared table of dyes, which stays empty until InitFluoDyeType has run, so that call
 * must come before any lookup.
 */
#include "ImageDye.h"

QMap<QString, FLUO_DYE_TYPE> ImageDye::dyeNameTypeMap;

void ImageDye::InitFluoDyeType()
{
    // Emptiness is the only mark of a filled table: entries added beforehand would keep the
    // built-in ones out. There is no lock, hence the single thread.
    if (!dyeNameTypeMap.isEmpty())
        return;
    // Common fluorophores with their excitation and emission peaks; the
    // colour approximates the emitted light.
    dyeNameTypeMap = {
        {"DAPI", {358, 461, 0, 64, 255}},
        {"Hoechst 33342", {350, 461, 0, 70, 255}},
        {"Alexa Fluor 405", {401, 421, 84, 0, 255}},
        {"CFP", {433, 475, 0, 169, 255}},
        {"FITC", {495, 519, 0, 255, 56}},
        {"GFP", {488, 507, 0, 255, 84}},
        {"Alexa Fluor 488", {490, 525, 31, 255, 0}},
        {"YFP", {514, 527, 79, 255, 0}},
        {"Cy3", {550, 570, 195, 255, 0}},
        {"TRITC", {557, 576, 217, 255, 0}},
        {"Rhodamine", {552, 575, 214, 255, 0}},
        {"Propidium Iodide", {535, 617, 255, 120, 0}},
        {"Texas Red", {589, 615, 255, 125, 0}},
        {"mCherry", {587, 610, 255, 155, 0}},
        {"Alexa Fluor 647", {650, 665, 255, 0, 0}},
        {"Cy5", {649, 670, 255, 0, 0}},
    };
}
