#pragma once

#include <QLoggingCategory>

// The photo album's failures: folders, pictures, settings and music.
Q_DECLARE_LOGGING_CATEGORY(lcPicture)
