/*
 * Stores a curve as keys sorted by time and evaluates it between them. Keys and KeyHandles are
 * parallel arrays: the handle at an index names the key at that index, so callers can hold on to a
 * key while others are inserted or removed around it. The editing methods turn a handle into an
 * index through IndexOf, change the key and then rerun AutoSetTangents, because a key's automatic
 * tangent depends on its neighbours. Eval reads the stored tangents and does not compute them.
 */
#include "Curves/RichCurve.h"

#include "Curves/CurveFloat.h"

namespace
{
	// The cubic through (0, P0) and (1, P3) with the control points P1 and P2.
	float BezierInterp(float P0, float P1, float P2, float P3, float Alpha)
	{
		const float OneMinus = 1.f - Alpha;
		return OneMinus * OneMinus * OneMinus * P0 + 3.f * OneMinus * OneMinus * Alpha * P1 + 3.f * OneMinus * Alpha * Alpha * P2
			+ Alpha * Alpha * Alpha * P3;
	}
} // namespace

int32 FRichCurve::IndexOf(FKeyHandle KeyHandle) const
{
	// Handle index 0 means no key, so it is rejected before the search.
	return KeyHandle.Index == 0 ? INDEX_NONE : KeyHandles.Find(KeyHandle.Index);
}

bool FRichCurve::IsKeyHandleValid(FKeyHandle KeyHandle) const
{
	return IndexOf(KeyHandle) != INDEX_NONE;
}

// Inserts a key at its sorted place and returns its handle. A handle passed in is used if it is
// nonzero and not yet taken; otherwise a new one comes from NextHandle.
FKeyHandle FRichCurve::AddKey(float InTime, float InValue, bool bUnwindRotation, FKeyHandle KeyHandle)
{
	(void)bUnwindRotation;
	// Handles are made with the keys of a curve filled from text too: one per key, in order.
	while (KeyHandles.Num() < Keys.Num())
	{
		KeyHandles.Add(NextHandle++);
	}
	int32 Index = 0;
	// The <= puts a new key after those with the same time: adding time 1 to keys at 0, 1, 1, 2
	// gives index 3.
	while (Index < Keys.Num() && Keys[Index].Time <= InTime)
	{
		++Index;
	}
	Keys.Insert(FRichCurveKey(InTime, InValue), Index);
	const uint32 Handle = KeyHandle.Index != 0 && !IsKeyHandleValid(KeyHandle) ? KeyHandle.Index : NextHandle++;
	// Same index as the key above, which keeps the two arrays aligned.
	KeyHandles.Insert(Handle, Index);
	AutoSetTangents();
	return FKeyHandle(Handle);
}

FKeyHandle FRichCurve::UpdateOrAddKey(float InTime, float InValue, bool bUnwindRotation, float KeyTimeTolerance)
{
	const FKeyHandle Existing = FindKey(InTime, KeyTimeTolerance);
	if (Existing != FKeyHandle::Invalid())
	{
		// Only the value changes; the key keeps its own time, which may differ from InTime by up
		// to the tolerance.
		GetKey(Existing).Value = InValue;
		AutoSetTangents();
		return Existing;
	}
	return AddKey(InTime, InValue, bUnwindRotation);
}

void FRichCurve::DeleteKey(FKeyHandle KeyHandle)
{
	const int32 Index = IndexOf(KeyHandle);
	if (Index != INDEX_NONE)
	{
		Keys.RemoveAt(Index);
		KeyHandles.RemoveAt(Index);
		AutoSetTangents();
	}
}

void FRichCurve::Reset()
{
	// NextHandle is not rewound, so keys added later do not get the numbers it has already given
	// out.
	Keys.Empty();
	KeyHandles.Empty();
}

FRichCurveKey& FRichCurve::GetKey(FKeyHandle KeyHandle)
{
	const int32 Index = IndexOf(KeyHandle);
	// The writable overload has to return a real key, so an unknown handle is a caller error here,
	// while the const overload answers with a default key.
	checkf(Index != INDEX_NONE, TEXT("Invalid curve key handle %u"), KeyHandle.Index);
	return Keys[Index];
}

FRichCurveKey FRichCurve::GetKey(FKeyHandle KeyHandle) const
{
	const int32 Index = IndexOf(KeyHandle);
	return Index == INDEX_NONE ? FRichCurveKey() : Keys[Index];
}

FKeyHandle FRichCurve::FindKey(float KeyTime, float KeyTimeTolerance) const
{
	for (int32 Index = 0; Index < Keys.Num() && Index < KeyHandles.Num(); ++Index)
	{
		// The first key in time order within the tolerance is returned, which need not be the
		// closest one.
		if (FMath::Abs(Keys[Index].Time - KeyTime) <= KeyTimeTolerance)
		{
			return FKeyHandle(KeyHandles[Index]);
		}
	}
	return FKeyHandle::Invalid();
}

void FRichCurve::GetTimeRange(float& MinTime, float& MaxTime) const
{
	// Relies on the keys being sorted: the first and last hold the extremes.
	MinTime = Keys.Num() > 0 ? Keys[0].Time : 0.f;
	MaxTime = Keys.Num() > 0 ? Keys.Last().Time : 0.f;
}

void FRichCurve::GetValueRange(float& MinValue, float& MaxValue) const
{
	if (Keys.Num() == 0)
	{
		MinValue = MaxValue = 0.f;
		return;
	}
	// Covers the key values only; a cubic segment can swing beyond them between keys.
	MinValue = MaxValue = Keys[0].Value;
	for (const FRichCurveKey& Key : Keys)
	{
		MinValue = FMath::Min(MinValue, Key.Value);
		MaxValue = FMath::Max(MaxValue, Key.Value);
	}
}

void FRichCurve::SetKeyInterpMode(FKeyHandle KeyHandle, ERichCurveInterpMode NewInterpMode)
{
	if (IsKeyHandleValid(KeyHandle))
	{
		GetKey(KeyHandle).InterpMode = NewInterpMode;
		AutoSetTangents();
	}
}

void FRichCurve::SetKeyTangentMode(FKeyHandle KeyHandle, ERichCurveTangentMode NewTangentMode)
{
	if (IsKeyHandleValid(KeyHandle))
	{
		GetKey(KeyHandle).TangentMode = NewTangentMode;
		AutoSetTangents();
	}
}

// Recomputes the tangents of cubic keys in automatic mode and leaves other keys' tangents as they
// are.
void FRichCurve::AutoSetTangents(float Tension)
{
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		FRichCurveKey& Key = Keys[Index];
		if (Key.InterpMode != RCIM_Cubic || Key.TangentMode != RCTM_Auto)
		{
			continue;
		}
		float Tangent = 0.f;
		// End keys keep a flat tangent; inner keys take the slope between their neighbours.
		if (Index > 0 && Index < Keys.Num() - 1)
		{
			const FRichCurveKey& Previous = Keys[Index - 1];
			const FRichCurveKey& Next = Keys[Index + 1];
			// The lower bound avoids a division by zero when both neighbours share one time.
			const float Span = FMath::Max(Next.Time - Previous.Time, KINDA_SMALL_NUMBER);
			// With Tension 0, neighbours at (0, 0) and (4, 8) give a slope of 2; Tension 1
			// flattens it to 0.
			Tangent = (1.f - Tension) * (Next.Value - Previous.Value) / Span;
		}
		Key.ArriveTangent = Tangent;
		Key.LeaveTangent = Tangent;
	}
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	if (Keys.Num() == 0)
	{
		// MAX_flt marks a curve without a default of its own, so the caller's default is used.
		return DefaultValue == MAX_flt ? InDefaultValue : DefaultValue;
	}
	if (InTime <= Keys[0].Time)
	{
		return Keys[0].Value;
	}
	if (InTime >= Keys.Last().Time)
	{
		return Keys.Last().Value;
	}
	int32 Next = 1;
	// Needs no bounds check, since InTime is already known to lie before the last key.
	while (Keys[Next].Time < InTime)
	{
		++Next;
	}
	const FRichCurveKey& From = Keys[Next - 1];
	const FRichCurveKey& To = Keys[Next];
	const float Span = To.Time - From.Time;
	if (Span <= 0.f || From.InterpMode == RCIM_Constant)
	{
		return From.Value;
	}
	const float Alpha = (InTime - From.Time) / Span;
	if (From.InterpMode == RCIM_Cubic)
	{
		// Hermite through the two keys: a third of the span along each tangent.
		const float OneThird = 1.f / 3.f;
		// The segment's first key chooses the interpolation. With values 0 and 10 and flat
		// tangents the control points are 0, 0, 10, 10, so Alpha 0.5 gives 5.
		return BezierInterp(From.Value, From.Value + From.LeaveTangent * Span * OneThird,
			To.Value - To.ArriveTangent * Span * OneThird, To.Value, Alpha);
	}
	return FMath::Lerp(From.Value, To.Value, Alpha);
}

UCurveFloat::UCurveFloat(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bIsEventCurve(false)
{
}

float UCurveFloat::GetFloatValue(float InTime) const
{
	return FloatCurve.Eval(InTime);
}
