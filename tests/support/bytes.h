#pragma once
// Byte strings written as lists of numbers: Bytes({0x12, 0x34}).
#include <QByteArray>
#include <initializer_list>

namespace testing_support {

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

}  // namespace testing_support
