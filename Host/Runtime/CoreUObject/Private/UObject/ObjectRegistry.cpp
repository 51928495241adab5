#include "UObject/ObjectRegistry.h"

#include "UObject/Object.h"

namespace
{
	std::unordered_map<const UObjectBase*, int32>& IndexByObject()
	{
		// Leaked with the registry (see FObjectRegistry::Get).
		static auto* Map = new std::unordered_map<const UObjectBase*, int32>();
		return *Map;
	}
} // namespace

FObjectRegistry& FObjectRegistry::Get()
{
	static FObjectRegistry* Registry = new FObjectRegistry();
	return *Registry;
}

int32 FObjectRegistry::IndexOf(const UObjectBase* Object) const
{
	if (!Object)
	{
		return INDEX_NONE;
	}
	const auto& Map = IndexByObject();
	auto Found = Map.find(Object);
	return Found == Map.end() ? INDEX_NONE : Found->second;
}

int32 FObjectRegistry::Add(UObjectBase* Object, FName Name, const UObjectBase* Outer, EInternalObjectFlags Flags)
{
	int32 Index;
	if (FirstFree != INDEX_NONE)
	{
		Index = FirstFree;
		FirstFree = Items[Index].NextFree;
		Items[Index] = FObjectRegistryItem();
	}
	else
	{
		Index = (int32)Items.size();
		Items.emplace_back();
	}
	FObjectRegistryItem& Item = Items[Index];
	Item.Object = Object;
	Item.SerialNumber = NextSerialNumber;
	NextSerialNumber = NextSerialNumber == MAX_int32 ? 1 : NextSerialNumber + 1;
	Item.Flags = Flags;
	Item.Name = Name;
	IndexByObject()[Object] = Index;
	++NumLive;

	LinkChild(Index, IndexOf(Outer));
	AddNameKeys(Index, Outer);
	return Index;
}

void FObjectRegistry::Remove(int32 Index)
{
	FObjectRegistryItem* Item = GetItem(Index);
	if (!Item || !Item->Object)
	{
		return;
	}
	const UObjectBase* Outer = GetObject(Item->OuterIndex);
	// Objects still inside this one lose their place in the tables (the collector frees inner
	// objects first, so this only happens when an object is freed by hand).
	std::vector<int32> Orphans;
	GetChildren(Index, Orphans);
	for (int32 Orphan : Orphans)
	{
		RemoveNameKeys(Orphan, Item->Object);
		UnlinkChild(Orphan);
		AddNameKeys(Orphan, nullptr);
	}

	RemoveNameKeys(Index, Outer);
	UnlinkChild(Index);
	IndexByObject().erase(Item->Object);
	*Item = FObjectRegistryItem();
	Item->NextFree = FirstFree;
	FirstFree = Index;
	--NumLive;
}

void FObjectRegistry::Rename(int32 Index, FName NewName, const UObjectBase* NewOuter)
{
	FObjectRegistryItem* Item = GetItem(Index);
	if (!Item || !Item->Object)
	{
		return;
	}
	RemoveNameKeys(Index, GetObject(Item->OuterIndex));
	UnlinkChild(Index);
	Items[Index].Name = NewName;
	LinkChild(Index, IndexOf(NewOuter));
	AddNameKeys(Index, NewOuter);
}

UObjectBase* FObjectRegistry::FindInOuter(const UObjectBase* Outer, FName Name) const
{
	auto Found = ByOuterAndName.find(FOuterAndName{Outer, Name});
	return Found == ByOuterAndName.end() ? nullptr : Items[Found->second].Object;
}

void FObjectRegistry::GetChildren(int32 OuterIndex, std::vector<int32>& OutChildren) const
{
	if (OuterIndex < 0 || OuterIndex >= (int32)Items.size())
	{
		return;
	}
	for (int32 Child = Items[OuterIndex].FirstChild; Child != INDEX_NONE; Child = Items[Child].NextSibling)
	{
		OutChildren.push_back(Child);
	}
}

void FObjectRegistry::LinkChild(int32 Index, int32 OuterIndex)
{
	FObjectRegistryItem& Item = Items[Index];
	Item.OuterIndex = OuterIndex;
	Item.PrevSibling = INDEX_NONE;
	Item.NextSibling = INDEX_NONE;
	if (OuterIndex == INDEX_NONE)
	{
		return;
	}
	FObjectRegistryItem& OuterItem = Items[OuterIndex];
	if (OuterItem.LastChild == INDEX_NONE)
	{
		OuterItem.FirstChild = Index;
	}
	else
	{
		Items[OuterItem.LastChild].NextSibling = Index;
		Item.PrevSibling = OuterItem.LastChild;
	}
	OuterItem.LastChild = Index;
}

void FObjectRegistry::UnlinkChild(int32 Index)
{
	FObjectRegistryItem& Item = Items[Index];
	if (Item.OuterIndex != INDEX_NONE)
	{
		FObjectRegistryItem& OuterItem = Items[Item.OuterIndex];
		if (Item.PrevSibling != INDEX_NONE)
		{
			Items[Item.PrevSibling].NextSibling = Item.NextSibling;
		}
		else
		{
			OuterItem.FirstChild = Item.NextSibling;
		}
		if (Item.NextSibling != INDEX_NONE)
		{
			Items[Item.NextSibling].PrevSibling = Item.PrevSibling;
		}
		else
		{
			OuterItem.LastChild = Item.PrevSibling;
		}
	}
	Item.OuterIndex = INDEX_NONE;
	Item.PrevSibling = INDEX_NONE;
	Item.NextSibling = INDEX_NONE;
}

void FObjectRegistry::AddNameKeys(int32 Index, const UObjectBase* Outer)
{
	const FName Name = Items[Index].Name;
	ByOuterAndName.emplace(FOuterAndName{Outer, Name}, Index);
	std::vector<int32>& Named = ByName[Name];
	Items[Index].ByNameSlot = (int32)Named.size();
	Named.push_back(Index);
}

void FObjectRegistry::RemoveNameKeys(int32 Index, const UObjectBase* Outer)
{
	const FName Name = Items[Index].Name;
	auto Found = ByOuterAndName.find(FOuterAndName{Outer, Name});
	if (Found != ByOuterAndName.end() && Found->second == Index)
	{
		ByOuterAndName.erase(Found);
	}
	auto Named = ByName.find(Name);
	const int32 Slot = Items[Index].ByNameSlot;
	if (Named == ByName.end() || Slot < 0 || Slot >= (int32)Named->second.size() || Named->second[Slot] != Index)
	{
		return;
	}
	// Swap-remove: the last object of this name takes the freed position.
	std::vector<int32>& List = Named->second;
	const int32 Moved = List.back();
	List[Slot] = Moved;
	Items[Moved].ByNameSlot = Slot;
	List.pop_back();
	Items[Index].ByNameSlot = INDEX_NONE;
	if (List.empty())
	{
		ByName.erase(Named);
	}
}
