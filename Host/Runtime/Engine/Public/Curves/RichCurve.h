// FRichCurve: keys of (time, value) with how the value runs from each key to the next.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "RichCurve.generated.h"

/** How the value runs from a key to the next one. */
UENUM(BlueprintType)
enum ERichCurveInterpMode : uint8
{
	/** A straight line to the next key. */
	RCIM_Linear UMETA(DisplayName = "Linear"),
	/** The key's value until the next key. */
	RCIM_Constant UMETA(DisplayName = "Constant"),
	/** A cubic through both keys with their tangents. */
	RCIM_Cubic UMETA(DisplayName = "Cubic"),
	RCIM_None UMETA(Hidden),
};

/** How a cubic key's tangents are chosen. */
UENUM(BlueprintType)
enum ERichCurveTangentMode : uint8
{
	/** From the neighbouring keys. */
	RCTM_Auto UMETA(DisplayName = "Auto"),
	/** As set, the same on both sides. */
	RCTM_User UMETA(DisplayName = "User"),
	/** As set, each side its own. */
	RCTM_Break UMETA(DisplayName = "Break"),
	RCTM_None UMETA(Hidden),
};

/** A handle to a key that stays valid while keys are added and removed. */
struct FKeyHandle
{
	FKeyHandle()
		: Index(0)
	{
	}
	explicit FKeyHandle(uint32 InIndex)
		: Index(InIndex)
	{
	}
	bool operator==(const FKeyHandle& Other) const { return Index == Other.Index; }
	bool operator!=(const FKeyHandle& Other) const { return Index != Other.Index; }
	friend uint32 GetTypeHash(const FKeyHandle& Handle) { return Handle.Index; }
	static FKeyHandle Invalid() { return FKeyHandle(0); }

	uint32 Index;
};

/** One key of a rich curve. */
USTRUCT(BlueprintType)
struct ENGINE_API FRichCurveKey
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Key")
	TEnumAsByte<ERichCurveInterpMode> InterpMode = RCIM_Linear;

	UPROPERTY(EditAnywhere, Category = "Key")
	TEnumAsByte<ERichCurveTangentMode> TangentMode = RCTM_Auto;

	UPROPERTY(EditAnywhere, Category = "Key")
	float Time = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	float Value = 0.f;

	/** The slope coming into the key (value per second). */
	UPROPERTY(EditAnywhere, Category = "Key")
	float ArriveTangent = 0.f;

	/** The slope leaving the key (value per second). */
	UPROPERTY(EditAnywhere, Category = "Key")
	float LeaveTangent = 0.f;

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue)
		: Time(InTime)
		, Value(InValue)
	{
	}
	FRichCurveKey(float InTime, float InValue, float InArriveTangent, float InLeaveTangent, ERichCurveInterpMode InInterpMode)
		: InterpMode(InInterpMode)
		, Time(InTime)
		, Value(InValue)
		, ArriveTangent(InArriveTangent)
		, LeaveTangent(InLeaveTangent)
	{
	}
	bool operator==(const FRichCurveKey& Other) const
	{
		return Time == Other.Time && Value == Other.Value && InterpMode == Other.InterpMode && TangentMode == Other.TangentMode
			&& ArriveTangent == Other.ArriveTangent && LeaveTangent == Other.LeaveTangent;
	}
	bool operator!=(const FRichCurveKey& Other) const { return !(*this == Other); }
};

/** Keys sorted by time; before the first key and after the last the curve holds their values. */
USTRUCT()
struct ENGINE_API FRichCurve
{
	GENERATED_BODY()

	/** The value before any key is added (what Eval returns for an empty curve). */
	UPROPERTY()
	float DefaultValue = MAX_flt;

	/** The keys, sorted by time. */
	UPROPERTY(EditAnywhere, Category = "Curve")
	TArray<FRichCurveKey> Keys;

	// Adds a key (linear, auto tangents), keeping the keys sorted; a key at the same time is added
	// after it.
	FKeyHandle AddKey(float InTime, float InValue, bool bUnwindRotation = false, FKeyHandle KeyHandle = FKeyHandle());
	// Sets the value of the key at InTime (within KeyTimeTolerance) or adds one.
	FKeyHandle UpdateOrAddKey(float InTime, float InValue, bool bUnwindRotation = false, float KeyTimeTolerance = KINDA_SMALL_NUMBER);
	void DeleteKey(FKeyHandle KeyHandle);
	void Reset();

	int32 GetNumKeys() const { return Keys.Num(); }
	bool IsKeyHandleValid(FKeyHandle KeyHandle) const;
	FRichCurveKey& GetKey(FKeyHandle KeyHandle);
	FRichCurveKey GetKey(FKeyHandle KeyHandle) const;
	const TArray<FRichCurveKey>& GetConstRefOfKeys() const { return Keys; }
	TArray<FRichCurveKey> GetCopyOfKeys() const { return Keys; }
	void GetTimeRange(float& MinTime, float& MaxTime) const;
	void GetValueRange(float& MinValue, float& MaxValue) const;
	FKeyHandle FindKey(float KeyTime, float KeyTimeTolerance = KINDA_SMALL_NUMBER) const;

	void SetKeyInterpMode(FKeyHandle KeyHandle, ERichCurveInterpMode NewInterpMode);
	void SetKeyTangentMode(FKeyHandle KeyHandle, ERichCurveTangentMode NewTangentMode);
	// Recomputes the tangents of RCTM_Auto keys from their neighbours.
	void AutoSetTangents(float Tension = 0.f);

	// The value at InTime; InDefaultValue (or DefaultValue) when there are no keys.
	float Eval(float InTime, float InDefaultValue = 0.0f) const;

private:
	int32 IndexOf(FKeyHandle KeyHandle) const;

	// A handle per key, in key order (handles are numbered from 1).
	TArray<uint32> KeyHandles;
	uint32 NextHandle = 1;
};
