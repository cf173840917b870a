/*
 * Defines the logging category to which the film strip's FILMSTRIP_LOG lines go.
 */
#include "FilmStripLog.h"

Q_LOGGING_CATEGORY(lcFilmStrip, "vistrand.filmstrip")
