#include "UObject/ObjectRegistry.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

#include <algorithm>

int32 FNamedSlotIndex::AddPage(uint64 PageKey)
{
	int32 Page;
	if (!FreePages.empty())
	{
		Page = FreePages.back();
		FreePages.pop_back();
	}
	else
	{
		Page = int32(Pages.size());
		Pages.emplace_back();
	}
	FPage& Added = Pages[size_t(Page)];
	std::fill(std::begin(Added.Slots), std::end(Added.Slots), INDEX_NONE);
	Added.NumUsed = 0;
	PageOf.Add(PageKey, Page);
	return Page;
}

void FNamedSlotIndex::RemovePage(uint64 PageKey, int32 Page)
{
	PageOf.Remove(PageKey, Page);
	FreePages.push_back(Page);
	// Every page free: their memory goes too.
	if (FreePages.size() == Pages.size())
	{
		std::vector<FPage>().swap(Pages);
		std::vector<int32>().swap(FreePages);
	}
}

void FObjectRegistry::ForgetUnconstructed(int32 Index)
{
	for (size_t Position = Unconstructed.size(); Position-- > 0;)
	{
		if (Unconstructed[Position].Index == Index)
		{
			Unconstructed.erase(Unconstructed.begin() + std::ptrdiff_t(Position));
			return;
		}
	}
}

EObjectKind FObjectRegistry::KindOfInstancesOf(const UClass* Class)
{
	for (int32 Index = 0; Index < NumKnownClassKinds; ++Index)
	{
		if (KnownClassKinds[Index].Class == Class)
		{
			return KnownClassKinds[Index].Kind;
		}
	}
	EObjectKind Kind = EObjectKind::Unknown;
	if (Class)
	{
		Kind = Class->IsChildOf(UStruct::StaticClass()) ? EObjectKind::Struct
			: Class->IsChildOf(UField::StaticClass())   ? EObjectKind::Field
														: EObjectKind::Instance;
	}
	KnownClassKinds[NextClassKind] = FClassKind{Class, Kind};
	NextClassKind = (NextClassKind + 1) % MaxKnownClassKinds;
	NumKnownClassKinds = std::max(NumKnownClassKinds, NextClassKind == 0 ? MaxKnownClassKinds : NextClassKind);
	return Kind;
}

int32 FObjectRegistry::Add(UObjectBase* Object, FName Name, const UObjectBase* Outer, EInternalObjectFlags Flags,
	EObjectKind Kind)
{
	const int32 OuterIndex = IndexOf(Outer);
	int32 Index;
	if (FirstFree != INDEX_NONE)
	{
		Index = FirstFree;
		FirstFree = Items[Index].NextFree;
		if (FirstFree != INDEX_NONE)
		{
			// The free list wanders through memory: have the next slot on its way. SpawnBenchmark
			// per_actor_ns at 100k with and without: 450 / 455 (1-3% in four rounds of 3 runs;
			// none measurable at 1k).
			__builtin_prefetch(&Items[size_t(FirstFree)], 1);
		}
		ResetItem(Index);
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
	Item.Kind = Kind;
	Unconstructed.push_back(FUnconstructed{Object, Index});
	++NumLive;

	Attach(Index, OuterIndex);
	return Index;
}

void FObjectRegistry::Remove(int32 Index)
{
	FObjectRegistryItem* Item = GetItem(Index);
	if (!Item || !Item->Object)
	{
		return;
	}
	MarkConstructed(Index);
	// Objects still inside this one move to the top level (the collector frees inner objects
	// first, so this only happens when an object is freed by hand).
	while (Items[Index].FirstChild != INDEX_NONE)
	{
		const int32 Orphan = Items[Index].FirstChild;
		Detach(Orphan);
		Attach(Orphan, INDEX_NONE);
	}

	Detach(Index);
	ResetItem(Index);
	Items[Index].NextFree = FirstFree;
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
	const int32 NewOuterIndex = IndexOf(NewOuter);
	Detach(Index);
	Items[Index].Name = NewName;
	Attach(Index, NewOuterIndex);
}

int32 FObjectRegistry::FindSlotAmongNamed(int32 First, const UObjectBase* Outer, uint64 NameKey, int32 OuterIndex) const
{
	if (IsOnlyNamed(First))
	{
		const FObjectRegistryItem& Item = Items[First];
		return Item.bFindable && GetObject(Item.OuterIndex) == Outer ? First : INDEX_NONE;
	}
	if (Outer)
	{
		if (OuterIndex == INDEX_NONE)
		{
			OuterIndex = IndexOf(Outer);
		}
		if (OuterIndex != INDEX_NONE && HasAtMostOneChild(OuterIndex))
		{
			const int32 Child = Items[OuterIndex].FirstChild;
			return Child != INDEX_NONE && Items[Child].bFindable
					&& NameKeyOf(Items[Child].Name) == NameKey
				? Child
				: INDEX_NONE;
		}
	}
	return Crowded.Find(FOuterAndName{Outer, NameKey});
}

void FObjectRegistry::GetChildren(int32 OuterIndex, std::vector<int32>& OutChildren) const
{
	ForEachChild(OuterIndex, [&OutChildren](int32 Child) { OutChildren.push_back(Child); });
}

void FObjectRegistry::ToggleCrowded(int32 Index)
{
	FObjectRegistryItem& Item = Items[Index];
	if (Item.bInCrowdedTable)
	{
		Crowded.Remove(KeyOf(Index), Index);
	}
	else
	{
		Crowded.Add(KeyOf(Index), Index);
	}
	Item.bInCrowdedTable = !Item.bInCrowdedTable;
}

FORCEINLINE void FObjectRegistry::LinkChild(int32 Index, int32 OuterIndex)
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

FORCEINLINE void FObjectRegistry::UnlinkChild(int32 Index)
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

// The ring of each name is a circular list whose first slot is in FirstNamed; the first slot's
// PrevNamed is the last one. It keeps the order of an array that grows at the end and loses an
// entry by moving its last entry into the hole.
FORCEINLINE void FObjectRegistry::AddToNameRing(int32 Index, int32 First)
{
	FObjectRegistryItem& Item = Items[Index];
	const uint32 Entry = Item.Name.GetComparisonIndex().ToUnstableInt();
	if (Entry >= LargestNumberOf.size())
	{
		LargestNumberOf.resize(std::max<size_t>(size_t(Entry) + 1, LargestNumberOf.size() * 2), 0);
	}
	LargestNumberOf[Entry] = std::max(LargestNumberOf[Entry], uint32(Item.Name.GetNumber()));
	if (First == INDEX_NONE)
	{
		Item.PrevNamed = Index;
		Item.NextNamed = Index;
		return;
	}
	const int32 Last = Items[First].PrevNamed;
	Item.PrevNamed = Last;
	Item.NextNamed = First;
	Items[Last].NextNamed = Index;
	Items[First].PrevNamed = Index;
}

FORCEINLINE void FObjectRegistry::RemoveFromNameRing(int32 Index)
{
	FObjectRegistryItem& Item = Items[Index];
	if (Item.NextNamed == INDEX_NONE)
	{
		return;
	}
	const uint64 Key = NameKeyOf(Item.Name);
	if (Item.NextNamed == Index)
	{
		FirstNamed.Remove(Key, Index);
	}
	else
	{
		const int32 First = FirstNamed.Find(Key);
		const int32 Last = Items[First].PrevNamed;
		// Take the last slot out of the ring...
		Items[Items[Last].PrevNamed].NextNamed = Items[Last].NextNamed;
		Items[Items[Last].NextNamed].PrevNamed = Items[Last].PrevNamed;
		if (Last != Index)
		{
			// ...and put it where Index was.
			int32 Prev = Item.PrevNamed;
			int32 Next = Item.NextNamed;
			if (Prev == Index)
			{
				Prev = Next = Last; // Index was left alone in the ring
			}
			Items[Last].PrevNamed = Prev;
			Items[Last].NextNamed = Next;
			Items[Prev].NextNamed = Last;
			Items[Next].PrevNamed = Last;
			if (First == Index)
			{
				FirstNamed.Replace(Key, Last);
			}
		}
	}
	Item.PrevNamed = INDEX_NONE;
	Item.NextNamed = INDEX_NONE;
}

void FObjectRegistry::Attach(int32 Index, int32 OuterIndex)
{
	// Only the first object of an (outer, name) is found, as with a table of unique keys. One
	// probe of the name table both finds the name's ring and, for a name no object has, starts it.
	const uint64 NameKey = NameKeyOf(Items[Index].Name);
	const int32 First = FirstNamed.FindOrAdd(NameKey, Index);
	Items[Index].bFindable =
		First == INDEX_NONE || FindSlotAmongNamed(First, GetObject(OuterIndex), NameKey, OuterIndex) == INDEX_NONE;
	LinkChild(Index, OuterIndex);
	AddToNameRing(Index, First);
	// A second child or a second object of the name: the first one may now need the table.
	if (OuterIndex != INDEX_NONE && Items[OuterIndex].FirstChild == Items[Index].PrevSibling
		&& Items[Index].PrevSibling != INDEX_NONE)
	{
		UpdateCrowded(Items[Index].PrevSibling);
	}
	if (!IsOnlyNamed(Index) && Items[Index].NextNamed == Items[Index].PrevNamed)
	{
		UpdateCrowded(Items[Index].NextNamed);
	}
	UpdateCrowded(Index);
}

void FObjectRegistry::Detach(int32 Index)
{
	FObjectRegistryItem& Item = Items[Index];
	Item.bFindable = false;
	UpdateCrowded(Index);
	const int32 OuterIndex = Item.OuterIndex;
	int32 OtherNamed = IsOnlyNamed(Index) || Item.NextNamed == INDEX_NONE ? INDEX_NONE : Item.NextNamed;
	UnlinkChild(Index);
	RemoveFromNameRing(Index);
	// The only child left, or the only object of the name left, may leave the table.
	if (OuterIndex != INDEX_NONE && Items[OuterIndex].FirstChild != INDEX_NONE && HasAtMostOneChild(OuterIndex))
	{
		UpdateCrowded(Items[OuterIndex].FirstChild);
	}
	if (OtherNamed != INDEX_NONE)
	{
		// OtherNamed is still in the ring (a removal moves slots within it, never out).
		if (IsOnlyNamed(OtherNamed))
		{
			UpdateCrowded(OtherNamed);
		}
	}
}

void FObjectRegistry::CompactFreeSlots()
{
	// The list never shortens between collections: its length now is the longest it got since
	// the last one.
	const size_t LongestSinceLastCollection = Items.size();
	TrimFreeSlots();
	// The memory stays while the list got long again since the last collection (a formation
	// spawned and cleared over and over): giving it back would have the next pass grow it anew,
	// copying every slot as it doubles. It goes at the first collection after a quieter spell.
	// SpawnBenchmark per_actor_ns at 1M: 453 against 548 when the memory went at every
	// collection that left the list mostly free (medians of 3).
	if (Unconstructed.empty()
		&& Items.capacity() > 4 * std::max<size_t>({Items.size(), size_t(65536), LongestSinceLastCollection}))
	{
		Items.shrink_to_fit();
	}
}

void FObjectRegistry::TrimFreeSlots()
{
	const size_t NumFree = Items.size() - size_t(NumLive);
	if (NumFree < 4096 || NumFree < size_t(NumLive) || !Unconstructed.empty())
	{
		return;
	}
	// A live object at the end keeps the list long: the free slots were listed lowest first when
	// it got this long, and there is nothing to gain until it grows or that object goes.
	if (Items.size() == LengthAtLastCompaction && Items.back().Object != nullptr)
	{
		return;
	}
	size_t NewSize = Items.size();
	while (NewSize > 0 && Items[NewSize - 1].Object == nullptr)
	{
		--NewSize;
	}
	Items.resize(NewSize);
	FirstFree = INDEX_NONE;
	for (size_t Index = NewSize; Index-- > 0;)
	{
		if (Items[Index].Object == nullptr)
		{
			Items[Index].NextFree = FirstFree;
			FirstFree = int32(Index);
		}
	}
	LengthAtLastCompaction = Items.size();
}
