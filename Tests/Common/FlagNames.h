// Flag sets that a failing test prints by name: "CPF_Edit | CPF_BlueprintVisible (0x5)" rather than
// a number to decode by hand. The names come from the object system's one list of flag values
// (Host/ObjectFlagValues.h); this header is standard C++ and GoogleTest only, so the header tool's
// tests use it on the tool's plain integers as the object system's tests do on their enums
// (ObjectFlags.h).
//
//   EXPECT_EQ(VaroTest::PropertyFlags(Model.Flags), VaroTest::PropertyFlags(0x0010000000000005ull));
//   EXPECT_TRUE(VaroTest::HasAllFlags(VaroTest::ClassFlags(Model.OwnFlags), VaroTest::ClassFlags(Required)));
#pragma once

#include "Host/ObjectFlagValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

namespace VaroTest
{
	enum class EFlagFamily
	{
		Object,
		Property,
		Function,
		Class,
		Struct,
	};

	namespace FlagNamesDetail
	{
		using HostObjectFlagNames::FNamedFlag;
		using HostObjectFlagNames::ObjectFlags;
		using HostObjectFlagNames::PropertyFlags;
		using HostObjectFlagNames::FunctionFlags;
		using HostObjectFlagNames::ClassFlags;
		using HostObjectFlagNames::StructFlags;

		struct FFamily
		{
			const char* Prefix;   // as the enumerators are spelt: CPF_Edit
			const char* NoFlags;  // the enumerator for the empty set
			const FNamedFlag* Begin;
			const FNamedFlag* End;
		};

		inline FFamily Family(EFlagFamily Which)
		{
			switch (Which)
			{
			case EFlagFamily::Object:
				return {"RF_", "RF_NoFlags", std::begin(ObjectFlags), std::end(ObjectFlags)};
			case EFlagFamily::Property:
				return {"CPF_", "CPF_None", std::begin(PropertyFlags), std::end(PropertyFlags)};
			case EFlagFamily::Function:
				return {"FUNC_", "FUNC_None", std::begin(FunctionFlags), std::end(FunctionFlags)};
			case EFlagFamily::Class:
				return {"CLASS_", "CLASS_None", std::begin(ClassFlags), std::end(ClassFlags)};
			case EFlagFamily::Struct:
				break;
			}
			return {"STRUCT_", "STRUCT_NoFlags", std::begin(StructFlags), std::end(StructFlags)};
		}

		inline std::string Hex(uint64_t Bits)
		{
			std::ostringstream Text;
			Text << "0x" << std::hex << std::uppercase << Bits;
			return Text.str();
		}
	} // namespace FlagNamesDetail

	// The set's flags by name, lowest bit first, joined by " | "; bits without a name follow as one
	// hex number; the empty set is the family's own name for it ("CPF_None", "STRUCT_NoFlags").
	inline std::string DescribeFlags(EFlagFamily Which, uint64_t Bits)
	{
		const FlagNamesDetail::FFamily Family = FlagNamesDetail::Family(Which);
		if (Bits == 0)
		{
			return Family.NoFlags;
		}
		std::string Text;
		uint64_t Unnamed = Bits;
		for (const FlagNamesDetail::FNamedFlag* Flag = Family.Begin; Flag != Family.End; ++Flag)
		{
			if ((Bits & Flag->Value) != 0)
			{
				Text += (Text.empty() ? "" : " | ") + std::string(Family.Prefix) + Flag->Name;
				Unnamed &= ~Flag->Value;
			}
		}
		if (Unnamed != 0)
		{
			Text += (Text.empty() ? "" : " | ") + FlagNamesDetail::Hex(Unnamed);
		}
		return Text;
	}

	// A set of one family's flags: compares as its bits, prints by name (and the number, to hold
	// against a table of values).
	template <EFlagFamily Family>
	struct TFlagSet
	{
		uint64_t Bits = 0;

		friend bool operator==(TFlagSet A, TFlagSet B) { return A.Bits == B.Bits; }
		friend bool operator!=(TFlagSet A, TFlagSet B) { return A.Bits != B.Bits; }
		friend TFlagSet operator&(TFlagSet A, TFlagSet B) { return {A.Bits & B.Bits}; }
		friend TFlagSet operator&(TFlagSet A, uint64_t Mask) { return {A.Bits & Mask}; }
		friend TFlagSet operator|(TFlagSet A, TFlagSet B) { return {A.Bits | B.Bits}; }
		friend std::ostream& operator<<(std::ostream& Stream, TFlagSet Set)
		{
			Stream << DescribeFlags(Family, Set.Bits);
			if (Set.Bits != 0)
			{
				Stream << " (" << FlagNamesDetail::Hex(Set.Bits) << ")";
			}
			return Stream;
		}
		friend void PrintTo(TFlagSet Set, std::ostream* Stream) { *Stream << Set; }
	};

	using FObjectFlagSet = TFlagSet<EFlagFamily::Object>;
	using FPropertyFlagSet = TFlagSet<EFlagFamily::Property>;
	using FFunctionFlagSet = TFlagSet<EFlagFamily::Function>;
	using FClassFlagSet = TFlagSet<EFlagFamily::Class>;
	using FStructFlagSet = TFlagSet<EFlagFamily::Struct>;

	inline FObjectFlagSet ObjectFlags(uint64_t Bits) { return {Bits}; }
	inline FPropertyFlagSet PropertyFlags(uint64_t Bits) { return {Bits}; }
	inline FFunctionFlagSet FunctionFlags(uint64_t Bits) { return {Bits}; }
	inline FClassFlagSet ClassFlags(uint64_t Bits) { return {Bits}; }
	inline FStructFlagSet StructFlags(uint64_t Bits) { return {Bits}; }

	template <EFlagFamily Family>
	std::string Names(TFlagSet<Family> Set)
	{
		return DescribeFlags(Family, Set.Bits);
	}

	// Actual holds every flag of Required; a failure names the ones missing.
	template <EFlagFamily Family>
	::testing::AssertionResult HasAllFlags(TFlagSet<Family> Actual, TFlagSet<Family> Required)
	{
		const TFlagSet<Family> Missing{Required.Bits & ~Actual.Bits};
		if (Missing.Bits == 0)
		{
			return ::testing::AssertionSuccess() << "has all of " << Names(Required) << " (has " << Names(Actual) << ")";
		}
		return ::testing::AssertionFailure() << "missing " << Names(Missing) << " (has " << Names(Actual) << ")";
	}

	// Actual holds at least one flag of Any.
	template <EFlagFamily Family>
	::testing::AssertionResult HasAnyFlags(TFlagSet<Family> Actual, TFlagSet<Family> Any)
	{
		if ((Actual.Bits & Any.Bits) != 0)
		{
			return ::testing::AssertionSuccess() << "has " << Names(Actual & Any) << " of " << Names(Any);
		}
		return ::testing::AssertionFailure() << "has none of " << Names(Any) << " (has " << Names(Actual) << ")";
	}

	// Actual holds no flag of Forbidden; a failure names the ones it holds.
	template <EFlagFamily Family>
	::testing::AssertionResult HasNoFlags(TFlagSet<Family> Actual, TFlagSet<Family> Forbidden)
	{
		const TFlagSet<Family> Unexpected = Actual & Forbidden;
		if (Unexpected.Bits == 0)
		{
			return ::testing::AssertionSuccess() << "has none of " << Names(Forbidden) << " (has " << Names(Actual) << ")";
		}
		return ::testing::AssertionFailure() << "unexpected " << Names(Unexpected) << " (has " << Names(Actual) << ")";
	}
} // namespace VaroTest
