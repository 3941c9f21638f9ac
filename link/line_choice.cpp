#include "line_choice.h"

namespace LineChoice {

int portNumber(int portIndex) {
    return portIndex + 1;
}

int baudRate(int baudIndex) {
    return 9600 >> baudIndex;
}

QString lineSettings(int baudRate) {
    return QString::number(baudRate) + QStringLiteral(",n,8,1");
}

} // namespace LineChoice
