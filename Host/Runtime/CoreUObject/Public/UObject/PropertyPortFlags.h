// Flags that steer text export and import of property values (ExportTextItem / ImportText).
#pragma once

#include "CoreMinimal.h"

enum EPropertyPortFlags
{
	PPF_None = 0x00000000,
	// Quote strings and names and escape their special characters (values inside structs and arrays).
	PPF_Delimited = 0x00000002,
	// Values are copied for duplication, not for saving.
	PPF_Copy = 0x00000004,
	PPF_Duplicate = 0x00000008,
	PPF_SimpleObjectText = 0x00000010,
	// Fail the import of values whose parsing is incomplete, instead of keeping what parsed.
	PPF_ParsingDefaultProperties = 0x00000020,
	PPF_IncludeTransient = 0x00000080,
	// Report references that do not resolve ("unresolved reference to ...").
	PPF_CheckReferences = 0x00000200,
	PPF_PropertyWindow = 0x00000800,
	PPF_NoInternalArcheType = 0x00001000,
	PPF_DebugDump = 0x00002000,
	PPF_DuplicateForPIE = 0x00004000,
	PPF_SeparateDeclare = 0x00008000,
	PPF_SeparateDefine = 0x00010000,
	PPF_BlueprintDebugView = 0x00020000,
	PPF_ConsoleVariable = 0x00040000,
	PPF_UseDeprecatedProperties = 0x00080000,
	PPF_ExportCpp = 0x00100000,
	PPF_ExportsNotFullyQualified = 0x00200000,
	PPF_AttemptNonQualifiedSearch = 0x00400000,
	PPF_RestrictImportTypes = 0x00800000,
	PPF_SerializedAsImportText = 0x01000000,
	PPF_ExternalEditor = 0x02000000,
	PPF_Localized = 0x04000000,
	PPF_Exec = 0x08000000,
	PPF_NoDeprecatedProperties = 0x10000000,
	PPF_DeepComparison = 0x20000000,
	PPF_DeepCompareInstances = 0x40000000,
};
