// FLinearColor (linear float RGBA) and FColor (8-bit sRGB, stored B, G, R, A as in the engine).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Does colour arithmetic in floats and compact storage in bytes, with conversions both ways. The
// float operators do not clamp, so results can leave the 0 to 1 range until GetClamped is applied,
// whereas byte addition saturates. The conversions differ in the curve they apply, so a colour
// should return by the counterpart of the one it came in by. FColor is declared ahead because
// FLinearColor names it in its signatures.
struct FColor;

struct CORE_API FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	// Leaves the components uninitialised, as the engine does.
	FORCEINLINE FLinearColor() {}
	// The argument only selects this overload and its value is ignored. Alpha becomes 0 as well,
	// unlike the constructor below, where an omitted alpha means opaque.
	constexpr explicit FORCEINLINE FLinearColor(EForceInit)
		: R(0)
		, G(0)
		, B(0)
		, A(0)
	{
	}
	constexpr FORCEINLINE FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
		: R(InR)
		, G(InG)
		, B(InB)
		, A(InA)
	{
	}
	// Decodes sRGB.
	FLinearColor(const FColor& Color);
	// X, Y and Z become R, G and B unchanged, with no clamping. It is explicit so that a vector
	// never turns into a colour silently.
	explicit FLinearColor(const FVector& Vector)
		: R(Vector.X)
		, G(Vector.Y)
		, B(Vector.Z)
		, A(1.0f)
	{
	}

	static FLinearColor FromSRGBColor(const FColor& Color);
	static FLinearColor FromPow22Color(const FColor& Color);
	// Encodes to 8 bits, through the sRGB curve when bSRGB.
	FColor ToFColor(const bool bSRGB) const;
	FColor QuantizeRound() const;
	FColor Quantize() const;

	// The arithmetic operators treat alpha like the other channels: adding two opaque colours
	// gives an alpha of 2.
	FORCEINLINE FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FORCEINLINE FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FORCEINLINE FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FORCEINLINE FLinearColor operator*(float S) const { return FLinearColor(R * S, G * S, B * S, A * S); }
	FORCEINLINE FLinearColor operator/(float S) const
	{
		// One division and four multiplications: S = 4 gives Inv = 0.25. There is no check for
		// zero, so S = 0 yields infinity for non-zero channels and NaN for zero ones.
		const float Inv = 1.f / S;
		return FLinearColor(R * Inv, G * Inv, B * Inv, A * Inv);
	}
	FORCEINLINE FLinearColor& operator+=(const FLinearColor& C)
	{
		R += C.R;
		G += C.G;
		B += C.B;
		A += C.A;
		return *this;
	}
	FORCEINLINE FLinearColor& operator*=(float S)
	{
		R *= S;
		G *= S;
		B *= S;
		A *= S;
		return *this;
	}
	// Exact comparison, so a rounding difference makes colours unequal and a NaN channel is not
	// even equal to itself. Use Equals for computed values.
	FORCEINLINE bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	// There is no range check: any index other than 0, 1 or 2, negative ones included, selects A.
	FORCEINLINE float& Component(int32 Index) { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }
	FORCEINLINE float Component(int32 Index) const { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }

	// The comparison is strict, so a Tolerance of 0 returns false even for identical colours.
	// Alpha must match too.
	bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance
			&& FMath::Abs(A - C.A) < Tolerance;
	}
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
			FMath::Clamp(A, InMin, InMax));
	}
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	// Alpha takes part, so an opaque colour whose other channels are below 1 returns 1.
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// The weights add up to 1, so white gives about 1 and pure green gives 0.59. Alpha is ignored.
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	bool IsAlmostBlack() const
	{
		// Squaring handles negative channels without Abs, and makes the effective limit per
		// channel the square root of DELTA. Alpha is not considered.
		return FMath::Square(R) < DELTA && FMath::Square(G) < DELTA && FMath::Square(B) < DELTA;
	}

	// "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)"
	FString ToString() const
	{
		return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), double(R), double(G), double(B), double(A));
	}
	bool InitFromString(const FString& InSourceString);
};

FORCEINLINE FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color.operator*(Scalar);
}

struct CORE_API FColor
{
	// Memory order B, G, R, A (a little-endian ARGB word), as in the engine.
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	// Leaves the components uninitialised, as the engine does.
	FORCEINLINE FColor() {}
	constexpr explicit FORCEINLINE FColor(EForceInit)
		: B(0)
		, G(0)
		, R(0)
		, A(0)
	{
	}
	// Parameters run R, G, B, A, but the initialisers follow the member order B, G, R, A.
	// FColor(255, 128, 0) is stored as the bytes 0, 128, 255, 255.
	constexpr FORCEINLINE FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB)
		, G(InG)
		, R(InR)
		, A(InA)
	{
	}
	// From 0xAARRGGBB.
	constexpr explicit FORCEINLINE FColor(uint32 InColor)
		: B(uint8(InColor & 0xFF))
		, G(uint8((InColor >> 8) & 0xFF))
		, R(uint8((InColor >> 16) & 0xFF))
		, A(uint8((InColor >> 24) & 0xFF))
	{
	}

	// 0xAARRGGBB.
	FORCEINLINE uint32 ToPackedARGB() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
	// FColor(0x11, 0x22, 0x33) gives 0x112233FF here and 0xFF112233 from ToPackedARGB. Only the
	// ARGB form can go back through the uint32 constructor; this one would land in the wrong
	// channels.
	FORCEINLINE uint32 ToPackedRGBA() const { return (uint32(R) << 24) | (uint32(G) << 16) | (uint32(B) << 8) | uint32(A); }
	FORCEINLINE uint32 DWColor() const { return ToPackedARGB(); }

	FORCEINLINE bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FColor& C) const { return !(*this == C); }
	FORCEINLINE void operator+=(const FColor& C)
	{
		// Widening to int32 before adding lets the sum pass 255 and then saturate: 200 + 100 gives
		// 255, where a uint8 sum would wrap to 44.
		R = uint8(FMath::Min(int32(R) + int32(C.R), 255));
		G = uint8(FMath::Min(int32(G) + int32(C.G), 255));
		B = uint8(FMath::Min(int32(B) + int32(C.B), 255));
		A = uint8(FMath::Min(int32(A) + int32(C.A), 255));
	}

	// Each channel / 255, without the sRGB curve.
	FLinearColor ReinterpretAsLinear() const
	{
		// The float divisor matters: integer division would turn every value below 255 into 0.
		return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
	}
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// "RRGGBBAA"
	FString ToHex() const { return FString::Printf(TEXT("%02X%02X%02X%02X"), unsigned(R), unsigned(G), unsigned(B), unsigned(A)); }
	// "(R=255,G=0,B=0,A=255)"
	FString ToString() const
	{
		return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), int(R), int(G), int(B), int(A));
	}
	bool InitFromString(const FString& InSourceString);
	// Parses "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" (an optional leading '#'); black on bad input.
	static FColor FromHex(const FString& HexString);
};

inline uint32 GetTypeHash(const FColor& Color)
{
	// The packed word holds all four channels, so equal colours hash alike and different colours
	// never share a hash.
	return Color.DWColor();
}
inline uint32 GetTypeHash(const FLinearColor& Color)
{
	return HashCombine(HashCombine(GetTypeHash(Color.R), GetTypeHash(Color.G)), HashCombine(GetTypeHash(Color.B), GetTypeHash(Color.A)));
}
