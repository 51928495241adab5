/*
 * Supplies the small hand-written bodies behind the generated stubs, thunks and delegates; most
 * leave a trace in a field or return value that a caller can check.
 */
#include "CompileCheckTypes.h"

UCompileCheckObject::UCompileCheckObject()
{
}

void UCompileCheckObject::ClearHistory()
{
	History.Empty();
}

void UCompileCheckObject::Record_Implementation(const FCompileCheckData& Entry)
{
	History.Add(Entry);
}

int32 UCompileCheckObject::Count_Implementation(bool bOnlyFlagged, int32& OutFlagged) const
{
	// Reset first because the loop only adds; a caller's old value such as -1 would otherwise
	// distort the count.
	OutFlagged = 0;
	for (const FCompileCheckData& Entry : History)
	{
		OutFlagged += Entry.bFlag ? 1 : 0;
	}
	// OutFlagged is filled in either way; bOnlyFlagged selects only the return value.
	return bOnlyFlagged ? OutFlagged : History.Num();
}

UObject* UCompileCheckObject::Make(UObject* WorldContextObject, TSubclassOf<UObject> ObjectClass, const FString& Name)
{
	(void)ObjectClass;
	(void)Name;
	return WorldContextObject;
}

FCompileCheckData UCompileCheckObject::GetData() const
{
	return Data;
}

void UCompileCheckObject::PrivateHelper(FName Key)
{
	Data.Tag = Key;
}

UCompileCheckLegacy::UCompileCheckLegacy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UCompileCheckPlainParent::UCompileCheckPlainParent()
{
	// Runs after the in-class initializer has stored 0, so reading 7 shows that this constructor
	// ran.
	SetByParent = 7;
}

void UCompileCheckBroadcaster::HandleScore(int32 NewScore, const FString& Reason)
{
	LastScore = NewScore;
	LastReason = Reason;
	++Calls;
}

void UCompileCheckBroadcaster::HandlePing()
{
	++Calls;
}

int32 UCompileCheckBroadcaster::Double(int32 Value)
{
	return Value * 2;
}

void UCompileCheckBroadcaster::Increment(int32& Count)
{
	++Count;
}
