// What text import met that it could not use but a reader may want to keep: enumerator names the
// enum does not have. A failed ImportText leaves the value unchanged and says why in its message; a
// reader that keeps unknown text (a level reader) needs to tell an unknown enumerator, which is data
// from a newer or older build, from text that is simply malformed.
//
// Inside a struct value an unknown enumerator is not a failure: the member keeps its value and the
// other members load, as unknown members do. At the top level the import fails and the property keeps
// its value.
#pragma once

#include "CoreMinimal.h"

struct COREUOBJECT_API FPropertyImportProblems
{
	// Unknown enumerator names met by imports on this thread since the last Reset.
	static int32 GetNumUnknownEnumerators();
	static void Reset();

	// Called by the enum imports.
	static void NoteUnknownEnumerator();
};
