#pragma once
// A port catalogue whose list the test sets.
#include "platform/port_catalogue.h"

namespace testing_support {

class FakePortCatalogue : public platform::PortCatalogue {
public:
    std::vector<platform::SerialPortInfo> list;
    std::vector<platform::SerialPortInfo> ports() const override { return list; }
};

}  // namespace testing_support
