// Lists of pointers whose members remember their index in the list (a level's actors, a level's
// tick functions): a removal empties its slot in O(1), and the list closes its gaps now and then.
#pragma once

#include "Containers/Array.h"

// Whether a list with NumEmpty of its Num slots empty should close its gaps now: one pass each time
// half of the list has emptied keeps removal O(1) amortised.
inline bool IsSlotListWorthCompacting(int32 NumEmpty, int32 Num)
{
	return NumEmpty > 0 && NumEmpty * 2 >= Num;
}

// Closes the gaps of Slots, keeping the members' order, and gives each member its new index.
template <typename MemberType, typename SetIndexType>
void CompactSlotList(TArray<MemberType*>& Slots, SetIndexType&& SetIndex)
{
	int32 Kept = 0;
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (MemberType* Member = Slots[Index])
		{
			SetIndex(*Member, Kept);
			Slots[Kept++] = Member;
		}
	}
	Slots.SetNum(Kept);
}
