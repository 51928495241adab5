// Structure values as text, member by member: what lets an edited structure keep the members the
// host does not know and the member texts it could not read (an unresolved reference), written as
// they were read, while the members that changed are written from their values.
#pragma once

#include "CoreMinimal.h"

class FProperty;
class UScriptStruct;

namespace LevelStructText
{
	// One member of "(Name=Value,Other[2]=Value)": its name as written (with the index of a fixed-size
	// array member) and its value text.
	struct FMember
	{
		FString Key;
		FString Value;
	};

	// The members of a structure value; false when Text is not "(...)" of Name=Value members (a
	// quote or a parenthesis not closed, a member without '=').
	bool SplitMembers(const FString& Text, TArray<FMember>& OutMembers);

	// Whether Property is Leaf or holds it (a member of its structure, at any depth).
	bool ContainsLeaf(const FProperty* Property, const FProperty* Leaf);

	// The value of a structure to write after an edit. Raw is the value as read, AtLoad and NowCompare
	// the value right after loading and now, exported alike (for comparing), NowOut the value now as
	// the writer exports it. Raw's members come first, in its order: an unknown member as read, a
	// known one as read while it has its loaded value and holds none of EditedLeaves, else as now
	// (merged again when it is a structure itself); then the members now that Raw did not have.
	// False when a value is not member text (the caller writes NowOut).
	bool Merge(const UScriptStruct* Struct, const FString& Raw, const FString& AtLoad, const FString& NowCompare,
		const FString& NowOut, const TArray<const FProperty*>& EditedLeaves, FString& OutText);
} // namespace LevelStructText
