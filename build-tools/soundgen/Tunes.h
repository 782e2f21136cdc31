#pragma once

#include <QByteArray>

namespace soundgen {

// The hub's looping background music: 小星星 and 两只老虎 (French folk tunes of
// the 18th century), arranged for music box, harp, flute and clarinet.
QByteArray backgroundMusic();
// The photo album's music: Brahms' Wiegenlied (1868) for celesta, flute and harp.
QByteArray albumMusic();

} // namespace soundgen
