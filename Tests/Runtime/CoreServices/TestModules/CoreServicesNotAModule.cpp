// A library with no InitializeModule of its own. It links against CoreServicesTestModule, which has
// one, so a lookup that also searched dependencies would wrongly find that one.
#include "CoreTypes.h"

extern "C" int CoreServicesTestModuleMarker();

extern "C" DLLEXPORT int CoreServicesNotAModuleValue()
{
	return CoreServicesTestModuleMarker() + 1;
}
