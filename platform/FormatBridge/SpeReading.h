#pragma once

#include <QSize>
#include <QString>

namespace formatbridge {

bool ReadSpeSize(const QString& path, QSize& size);

} // namespace formatbridge
