#pragma once
// The application's title: the caption of message boxes that name no title of their own.
#include <QStringView>

namespace config {

inline constexpr QStringView kAppTitle = u"ZT319KE";

}  // namespace config
