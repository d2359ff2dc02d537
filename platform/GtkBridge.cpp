// GTK's accessibility bridge kept out through its environment variable, which is then given back.
#include "GtkBridge.hpp"

#include <QtGlobal>

namespace {
constexpr char Variable[] = "NO_AT_BRIDGE";
}

GtkBridgeKeptOut::GtkBridgeKeptOut()
    : WasSet(qEnvironmentVariableIsSet(Variable))
    , Was(qgetenv(Variable))
{
    qputenv(Variable, "1");
}

void GtkBridgeKeptOut::Restore()
{
    if (WasSet)
        qputenv(Variable, Was);
    else
        qunsetenv(Variable);
}
