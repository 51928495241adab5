// The text syntax of property values in detail (the form levels are saved in): every kind's export
// form and the spellings its import accepts, delta export of structs, atomic structs, escapes,
// every error with its message, object and class references with the resolver hook, the nesting
// limit, and import of every prefix of a valid value (run it under the sanitizers).
//
// The test types are described to the object system by hand, in the generated code's tables, so
// every property kind (and a byte enum, and a struct that holds arrays of itself) is covered
// without the header tool.
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "Host/OutputDeviceCapture.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "Host/PropertyFactory.h"
#include "Host/ObjectReferenceResolver.h"
#include "Host/PropertyImportProblems.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

// =============================================================================================
// Test types
// =============================================================================================
enum class ETextTestColor : uint8
{
	Red,
	Green,
	Blue,
};

namespace ETextTestShape
{
	// An unscoped enum inside a namespace, so its enumerators convert to uint8 without a cast.
	// That is what lets the Shape field below be a plain uint8 and still be assigned
	// ETextTestShape::Circle directly.
	enum Type
	{
		Square,
		Circle,
	};
}

// The two values are picked for what a byte cannot hold: -5 needs a sign and 100000 needs more
// than 16 bits. The text has to go through the full int32 in both directions, by name and by
// number.
enum class ETextTestWide : int32
{
	Low = -5,
	High = 100000,
};

// Both defaults are away from zero and empty on purpose. Delta export compares with a new
// instance, not with zeroed memory, so A = 1 is left out while A = 0 is written as "(A=0)", and an
// emptied B is written as well. Changing a default here changes many expected strings below.
struct FTextTestInner
{
	static UScriptStruct* StaticStruct();

	int32 A = 1;
	FString B = TEXT("x");
};

// Holds one field for the value kinds under test. A field is visible to export, import and
// comparison through its entry in AllMembers, so a new field needs an entry there too. The tests
// look fields up by their spelling, and the expected strings repeat it, so a rename has to be
// carried through both.
struct FTextTestAll
{
	static UScriptStruct* StaticStruct();

	int8 I8 = 0;
	int16 I16 = 0;
	int32 I32 = 0;
	int64 I64 = 0;
	uint8 U8 = 0;
	uint16 U16 = 0;
	uint32 U32 = 0;
	uint64 U64 = 0;
	float F = 0.f;
	double D = 0.0;
	bool bB = false;
	FName N;
	FString S;
	FText T;
	ETextTestColor Color = ETextTestColor::Red;
	uint8 Shape = ETextTestShape::Square; // reflected as TEnumAsByte<ETextTestShape::Type>
	// Starts at -5 rather than zero, so a new instance differs from zeroed memory in this member
	// too.
	ETextTestWide Wide = ETextTestWide::Low;
	FTextTestInner Inner;
	FVector V = FVector::ZeroVector;
	FRotator R = FRotator::ZeroRotator;
	FTransform X;
	TArray<int32> Ints;
	TArray<FTextTestInner> Inners;
	TArray<FString> Strings;
	TArray<FName> Names;
	// A C array is one property with three elements, not an array property. In a struct's text its
	// elements appear as separate entries such as Fixed[2]=9, and code that works on the property
	// directly has to pass the element index.
	int32 Fixed[3] = {0, 0, 0};
	int32 Scratch = 0; // transient
	UObject* Ref = nullptr;
	UTestComponent* Part = nullptr;
	UClass* AnyClass = nullptr;
	TSubclassOf<UTestBaseObject> SubClass;
	TArray<UObject*> Refs;
};

// The recursive struct used for nesting. A node's children are nodes again, so text can go as deep
// as a test wants, and each step down adds two levels of value: the array and the struct inside
// it.
struct FTextTestNode
{
	static UScriptStruct* StaticStruct();

	int32 Value = 0;
	TArray<FTextTestNode> Children;
};

// Holds one of each struct, so whole structs are reachable as properties.
struct FTextTestHolder
{
	static UScriptStruct* StaticStruct();

	FTextTestAll All;
	FTextTestNode Tree;
	FTextTestInner Inner;
};

// A class whose instances are classes (as run-time script classes are).
class UTextTestScriptClass : public UClass
{
	// Since the superclass is UClass, an instance of this type is itself a class, while its own
	// class is UTextTestScriptClass. References to such an instance are therefore written as
	// TextTestScriptClass'Path' where a native class is written as Class'Path'.
	DECLARE_CLASS(UTextTestScriptClass, UClass, CLASS_Native, CASTCLASS_None, TEXT("/Script/PropertyTextTests"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTextTestScriptClass)

public:
	UTextTestScriptClass(const FObjectInitializer& ObjectInitializer)
		: UClass(ObjectInitializer)
	{
	}
};

// ---- their descriptions, in the generated code's shape ----
UClass* Z_Construct_UClass_UObject_NoRegister();
// Declared here and defined elsewhere. The member tables below need just the addresses of these
// functions, so no class has to exist while the tables are initialised.
UClass* Z_Construct_UClass_UTestComponent_NoRegister();
UClass* Z_Construct_UClass_UTestBaseObject_NoRegister();

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
	using namespace HostCodeGen;

	// The package named for the enums, structs and class described by hand. The DECLARE_CLASS line
	// above spells the same path as a literal, so the two have to be changed together.
	const TCHAR* const TestPackage = TEXT("/Script/PropertyTextTests");

	// Enum is a reference to the caller's function-local static. ConstructUEnum fills it, so the
	// caller's next call finds it set and skips construction. Num has to equal the length of
	// Enumerators, because the array arrives as a bare pointer.
	UEnum* ConstructEnum(UEnum*& Enum, const char* Name, const FEnumeratorParam* Enumerators, int32 Num, uint8 CppForm)
	{
		// The initialiser is positional, so its order has to follow the fields of FEnumParams.
		// Name is given twice, as two separate fields of the description.
		const FEnumParams Params = {TestPackage, Name, Name, Enumerators, Num, CppForm, nullptr, 0};
		ConstructUEnum(Enum, Params);
		return Enum;
	}

	// The template argument supplies what the description cannot get from the member list: size,
	// alignment and the operations made by NewStructOps. As with enums, Struct refers to the
	// caller's static, so the builder can fill it while the members are still being described,
	// which matters for a struct that refers to itself.
	template <typename TStruct>
	UScriptStruct* ConstructStruct(UScriptStruct*& Struct, const char* Name, const FPropertyParams* const* Members, int32 Num)
	{
		// Positional like the enum parameters. Size and alignment come from the C++ type itself,
		// so they stay right when fields are added, while Num has to match the member table handed
		// in.
		const FStructParams Params = {TestPackage, nullptr, &NewStructOps<TStruct>, Name, sizeof(TStruct), alignof(TStruct),
			Members, Num, RF_Public | RF_Transient | RF_MarkAsNative, STRUCT_Native, nullptr, 0};
		ConstructUScriptStruct(Struct, Params);
		return Struct;
	}

	// Declared ahead because AllMembers needs its address. The body has to wait until after the
	// explicit specialisation of StaticEnum for this enum: using that specialisation before it is
	// declared is not valid C++.
	FProperty* NewShapeProperty(FFieldVariant Owner, const FPropertyParams& Params);

// The stringised field name becomes the property's name, which ties the text syntax and the
// lookups in the tests to the C++ spelling. The offset is taken in types that are not standard
// layout, which is why the invalid-offsetof warning is switched off around this section. The cast
// turns a combination such as CPF_Edit | CPF_Transient back into the flag type.
#define TEXT_TEST_MEMBER_EX(TStruct, Member, Flags, Factory, ClassFunc) \
	FPropertyParams { #Member, EPropertyFlags(Flags), (int32)STRUCT_OFFSET(TStruct, Member), Factory, ClassFunc, nullptr, 0 }
// The factory is chosen from the declared type of the field, so changing a field's type changes
// its property kind without an edit here. For Fixed that type is int32[3], from which the array
// length can be taken.
#define TEXT_TEST_MEMBER(TStruct, Member) \
	TEXT_TEST_MEMBER_EX(TStruct, Member, CPF_Edit, &TPropertyFactory<decltype(TStruct::Member)>::New, nullptr)
// Adds the class that a reference must fit. It is passed as a function and not as a pointer to the
// class, so nothing is constructed at static initialisation. For Refs the class applies to the
// elements of the array, and for SubClass it is the base that a stored class must derive from.
#define TEXT_TEST_OBJECT_MEMBER(TStruct, Member, ClassFunc) \
	TEXT_TEST_MEMBER_EX(TStruct, Member, CPF_Edit, &TPropertyFactory<decltype(TStruct::Member)>::New, &ClassFunc)

	const FPropertyParams InnerA = TEXT_TEST_MEMBER(FTextTestInner, A);
	const FPropertyParams InnerB = TEXT_TEST_MEMBER(FTextTestInner, B);
	const FPropertyParams* const InnerMembers[] = {&InnerA, &InnerB};

	// The order of this table is the order in which members are written, and expected texts such
	// as (I32=5,S="s",Inner=(A=2),Ints=(1),Fixed[2]=9) depend on it. Keep it equal to the order of
	// the fields. The entries are values, so PointersTo turns the table into the pointer list that
	// the struct description wants.
	const FPropertyParams AllMembers[] = {
		TEXT_TEST_MEMBER(FTextTestAll, I8),
		TEXT_TEST_MEMBER(FTextTestAll, I16),
		TEXT_TEST_MEMBER(FTextTestAll, I32),
		TEXT_TEST_MEMBER(FTextTestAll, I64),
		TEXT_TEST_MEMBER(FTextTestAll, U8),
		TEXT_TEST_MEMBER(FTextTestAll, U16),
		TEXT_TEST_MEMBER(FTextTestAll, U32),
		TEXT_TEST_MEMBER(FTextTestAll, U64),
		TEXT_TEST_MEMBER(FTextTestAll, F),
		TEXT_TEST_MEMBER(FTextTestAll, D),
		TEXT_TEST_MEMBER(FTextTestAll, bB),
		TEXT_TEST_MEMBER(FTextTestAll, N),
		TEXT_TEST_MEMBER(FTextTestAll, S),
		TEXT_TEST_MEMBER(FTextTestAll, T),
		TEXT_TEST_MEMBER(FTextTestAll, Color),
		TEXT_TEST_MEMBER_EX(FTextTestAll, Shape, CPF_Edit, &NewShapeProperty, nullptr),
		TEXT_TEST_MEMBER(FTextTestAll, Wide),
		TEXT_TEST_MEMBER(FTextTestAll, Inner),
		TEXT_TEST_MEMBER(FTextTestAll, V),
		TEXT_TEST_MEMBER(FTextTestAll, R),
		TEXT_TEST_MEMBER(FTextTestAll, X),
		TEXT_TEST_MEMBER(FTextTestAll, Ints),
		TEXT_TEST_MEMBER(FTextTestAll, Inners),
		TEXT_TEST_MEMBER(FTextTestAll, Strings),
		TEXT_TEST_MEMBER(FTextTestAll, Names),
		TEXT_TEST_MEMBER(FTextTestAll, Fixed),
		TEXT_TEST_MEMBER_EX(FTextTestAll, Scratch, CPF_Edit | CPF_Transient, &TPropertyFactory<int32>::New, nullptr),
		TEXT_TEST_OBJECT_MEMBER(FTextTestAll, Ref, Z_Construct_UClass_UObject_NoRegister),
		TEXT_TEST_OBJECT_MEMBER(FTextTestAll, Part, Z_Construct_UClass_UTestComponent_NoRegister),
		TEXT_TEST_OBJECT_MEMBER(FTextTestAll, AnyClass, Z_Construct_UClass_UObject_NoRegister),
		TEXT_TEST_OBJECT_MEMBER(FTextTestAll, SubClass, Z_Construct_UClass_UTestBaseObject_NoRegister),
		TEXT_TEST_OBJECT_MEMBER(FTextTestAll, Refs, Z_Construct_UClass_UObject_NoRegister),
	};

	const FPropertyParams NodeValue = TEXT_TEST_MEMBER(FTextTestNode, Value);
	// The element type is the struct being described, so building this property asks for
	// FTextTestNode's own struct again. The static in its StaticStruct is what such a repeated
	// request looks at first.
	const FPropertyParams NodeChildren = TEXT_TEST_MEMBER(FTextTestNode, Children);
	const FPropertyParams* const NodeMembers[] = {&NodeValue, &NodeChildren};

	const FPropertyParams HolderAll = TEXT_TEST_MEMBER(FTextTestHolder, All);
	const FPropertyParams HolderTree = TEXT_TEST_MEMBER(FTextTestHolder, Tree);
	const FPropertyParams HolderInner = TEXT_TEST_MEMBER(FTextTestHolder, Inner);
	const FPropertyParams* const HolderMembers[] = {&HolderAll, &HolderTree, &HolderInner};

#undef TEXT_TEST_OBJECT_MEMBER
#undef TEXT_TEST_MEMBER
#undef TEXT_TEST_MEMBER_EX
} // namespace

template <>
UEnum* StaticEnum<ETextTestColor>()
{
	// Filled on the first call through the reference given to ConstructEnum; later calls return it
	// directly. The other StaticEnum and StaticStruct functions in this section follow the same
	// pattern.
	static UEnum* Enum = nullptr;
	// The names carry the enum's name as prefix, though export writes the short form "Green". No
	// _MAX entry is listed, yet the enum has one: with values 0 to 2 it lands on 3, and the
	// enumerator tests rely on that number.
	static const FEnumeratorParam Enumerators[] = {
		{"ETextTestColor::Red", 0}, {"ETextTestColor::Green", 1}, {"ETextTestColor::Blue", 2}};
	return Enum ? Enum : ConstructEnum(Enum, "ETextTestColor", Enumerators, 3, uint8(UEnum::ECppForm::EnumClass));
}

template <>
UEnum* StaticEnum<ETextTestShape::Type>()
{
	static UEnum* Enum = nullptr;
	static const FEnumeratorParam Enumerators[] = {{"ETextTestShape::Square", 0}, {"ETextTestShape::Circle", 1}};
	// The Namespaced form matches how the C++ enum is declared, as a plain enum inside a
	// namespace. The enum is known by the namespace's name, so messages speak of 'ETextTestShape'
	// and not of 'Type'.
	return Enum ? Enum : ConstructEnum(Enum, "ETextTestShape", Enumerators, 2, uint8(UEnum::ECppForm::Namespaced));
}

template <>
UEnum* StaticEnum<ETextTestWide>()
{
	static UEnum* Enum = nullptr;
	// The values are repeated as literals, so they have to be kept equal to the C++ enum by hand.
	// A mismatch would show up when High or Low is exported by name.
	static const FEnumeratorParam Enumerators[] = {{"ETextTestWide::Low", -5}, {"ETextTestWide::High", 100000}};
	return Enum ? Enum : ConstructEnum(Enum, "ETextTestWide", Enumerators, 2, uint8(UEnum::ECppForm::EnumClass));
}

namespace
{
	FProperty* NewShapeProperty(FFieldVariant Owner, const FPropertyParams& Params)
	{
		// The field's C++ type is a bare uint8 and says nothing about an enum, so the type-based
		// factory could not find it. Passing the enum here is what makes the byte export as
		// "Circle" instead of a number.
		return NewByteProperty(Owner, Params, StaticEnum<ETextTestShape::Type>());
	}

	template <int32 N>
	const FPropertyParams* const* PointersTo(const FPropertyParams (&Members)[N])
	{
		// Static because the returned pointer is used after the function ends. There is one such
		// list per value of N and not per argument, so it can serve a single member table of a
		// given length. AllMembers is the one table passed at present.
		static const FPropertyParams* Pointers[N];
		for (int32 Index = 0; Index < N; ++Index)
		{
			Pointers[Index] = &Members[Index];
		}
		return Pointers;
	}
} // namespace

UScriptStruct* FTextTestInner::StaticStruct()
{
	static UScriptStruct* Struct = nullptr;
	return Struct ? Struct : ConstructStruct<FTextTestInner>(Struct, "TextTestInner", InnerMembers, 2);
}

UScriptStruct* FTextTestAll::StaticStruct()
{
	static UScriptStruct* Struct = nullptr;
	return Struct ? Struct
				  : ConstructStruct<FTextTestAll>(Struct, "TextTestAll", PointersTo(AllMembers), int32(UE_ARRAY_COUNT(AllMembers)));
}

UScriptStruct* FTextTestNode::StaticStruct()
{
	static UScriptStruct* Struct = nullptr;
	// The static is tested before anything is built, and it is handed on by reference. Once the
	// builder has set it, a request for the same struct from the Children member returns the
	// struct under construction instead of starting again.
	return Struct ? Struct : ConstructStruct<FTextTestNode>(Struct, "TextTestNode", NodeMembers, 2);
}

UScriptStruct* FTextTestHolder::StaticStruct()
{
	static UScriptStruct* Struct = nullptr;
	return Struct ? Struct : ConstructStruct<FTextTestHolder>(Struct, "TextTestHolder", HolderMembers, 3);
}

UClass* UTextTestScriptClass::GetPrivateStaticClass()
{
	static UClass* Class = nullptr;
	// Two steps under one test: the first creates the class object and stores it in Class, the
	// second completes it from its description. Their order matters, because the description
	// contains StaticClass, which leads back into this function and has to find Class already set.
	if (!Class)
	{
		GetPrivateStaticClassBody(TestPackage, TEXT("TextTestScriptClass"), Class, sizeof(UTextTestScriptClass),
			alignof(UTextTestScriptClass), StaticClassFlags, StaticClassCastFlags(), &UTextTestScriptClass::__DefaultConstructor,
			&UClass::StaticClass, &UObject::StaticClass);
		// The description is static so that it outlives the call. It lists neither properties nor
		// functions, since the tests need this class just for being a kind of class.
		static const FClassParams Params = {
			&UTextTestScriptClass::StaticClass, nullptr, nullptr, 0, nullptr, 0, CLASS_Native, nullptr, 0};
		static UClass* Constructed = nullptr;
		ConstructUClass(Constructed, Params);
	}
	return Class;
}

#pragma GCC diagnostic pop

// =============================================================================================
// Fixture
// =============================================================================================
class PropertyTextFormatTest : public FObjectTest
{
protected:
	// Looks a property up by its reflected name. The check stops at once on a misspelt or
	// undescribed name, where a null property would otherwise crash later in a place that says
	// less about the cause.
	static FProperty* Member(const UStruct* Struct, const TCHAR* Name)
	{
		FProperty* Property = Struct->FindPropertyByName(FName(Name));
		check(Property);
		return Property;
	}
	static FProperty* AllMember(const TCHAR* Name) { return Member(FTextTestAll::StaticStruct(), Name); }
	// Reaches a whole struct as a property, so a test can import or export it as one value. The
	// holder's field name also begins the path in messages: a bad A inside Inner inside All is
	// reported as "All.Inner.A".
	static FProperty* HolderMember(const TCHAR* Name) { return Member(FTextTestHolder::StaticStruct(), Name); }

	// The text of one member of a container (Defaults: the same member of another container).
	static FString Export(const FProperty* Property, const void* Container, const void* Defaults = nullptr,
		int32 PortFlags = PPF_None, UObject* Parent = nullptr)
	{
		FString Text;
		// Containers are passed in whole, and the property adds its own offset to reach the value.
		// No index is given, so for a C array this is element 0. A null Defaults is passed on as
		// null, which for a struct means comparing with a new instance; adding the offset to null
		// would give a pointer that looks real.
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Container),
			Defaults ? Property->ContainerPtrToValuePtr<void>(Defaults) : nullptr, Parent, PortFlags);
		return Text;
	}

	static const TCHAR* Import(const FProperty* Property, const TCHAR* Text, void* Container, FOutputDevice* ErrorText,
		int32 PortFlags = PPF_None, UObject* Owner = nullptr)
	{
		// ImportText takes its arguments in another order than this helper does. The result is
		// null on failure, and otherwise points just after the text that was read, inside the
		// caller's buffer. That buffer therefore has to live as long as the result is used.
		return Property->ImportText(Text, Property->ContainerPtrToValuePtr<void>(Container), PortFlags, Owner, ErrorText);
	}

	// Every message of Errors, one per line.
	static FString Messages(const FOutputDeviceCapture& Errors)
	{
		// Used as the extra output of failed assertions, so a failure shows what import complained
		// about and not just that a pointer was null.
		FString Result;
		for (const FOutputDeviceCapture::FLine& Line : Errors.GetLines())
		{
			Result += Line.Message;
			Result += TEXT("\n");
		}
		return Result;
	}

	// A value with every member away from its default, objects in this test's package.
	FTextTestAll MakeRichValue()
	{
		// Both objects get names and live in the test's package, so the paths written on export
		// can be found again on import. That need for Package is why this helper is not static,
		// unlike MakeScrambledValue.
		UTestPlainObject* Plain = NewObject<UTestPlainObject>(Package, TEXT("Plain"));
		UTestComponent* Part = NewObject<UTestComponent>(Package, TEXT("Part"));
		FTextTestAll Value;
		Value.I8 = -128;
		Value.I16 = 32767;
		Value.I32 = -42;
		// The magnitude 9223372036854775808 is one more than the largest int64, so a reader that
		// parses the digits as a signed number and then negates would overflow.
		Value.I64 = std::numeric_limits<int64>::min();
		Value.U8 = 255;
		Value.U16 = 65535;
		Value.U32 = 4000000000u;
		Value.U64 = std::numeric_limits<uint64>::max();
		Value.F = 1.5f;
		Value.D = -1234.0625;
		Value.bB = true;
		Value.N = FName(TEXT("Tag \"quoted\""));
		// Mixes line break, quotes, tab, backslash and characters outside ASCII, so a single
		// string exercises escaping together with text that must pass through as it is.
		Value.S = TEXT("line one\nline \"two\"\t\\ 测试");
		Value.T = NSLOCTEXT("Ns", "Key", "Hello, (world)");
		Value.Color = ETextTestColor::Blue;
		Value.Shape = ETextTestShape::Circle;
		Value.Wide = ETextTestWide::High;
		Value.Inner.A = 9;
		// Empty, but the default is "x", so this has to be written as B="". Treating an empty
		// string as nothing to write would bring the default back on import.
		Value.Inner.B = TEXT("");
		Value.V = FVector(1.f, -2.f, 3.5f);
		Value.R = FRotator(10.f, 20.f, 30.f);
		Value.X.SetTranslation(FVector(4.f, 5.f, 6.f));
		Value.Ints = {1, -2, 3};
		// Three different elements: the first equals a new instance and is written as "()", the
		// second changes A alone, and the third has a string with a comma and a closing
		// parenthesis, which must not end the element.
		Value.Inners.SetNum(3);
		Value.Inners[1].A = 2;
		Value.Inners[2].B = TEXT("a,b)");
		Value.Strings = {TEXT("a b"), TEXT(""), TEXT("(x)")};
		Value.Names = {FName(TEXT("One")), FName()};
		// Just the middle element changes, so the text holds Fixed[1]=4 without its neighbours.
		// Scratch is deliberately left at zero: it is transient, so an ordinary export leaves it
		// out and a changed value would not come back in a round trip.
		Value.Fixed[1] = 4;
		Value.Ref = Plain;
		Value.Part = Part;
		Value.AnyClass = UTestPlainObject::StaticClass();
		Value.SubClass = UTestDerivedObject::StaticClass();
		// The null in the middle must be written as None and keep its place; dropping it would
		// move Part from index 2 to index 1.
		Value.Refs = {Plain, nullptr, Part};
		return Value;
	}

	// Values no row of the kind tables uses.
	static FTextTestAll MakeScrambledValue()
	{
		FTextTestAll Value;
		// Eleven fits in an int8 and is exact in float and double, so the same number can serve
		// every numeric field without being altered by the assignment chain.
		Value.I8 = Value.I16 = Value.I32 = Value.I64 = 11;
		Value.U8 = Value.U16 = Value.U32 = Value.U64 = 11;
		Value.F = 11.f;
		Value.D = 11.0;
		Value.N = FName(TEXT("Scrambled"));
		Value.S = TEXT("scrambled");
		Value.T = FText::FromString(TEXT("scrambled"));
		Value.Color = ETextTestColor::Blue;
		// Seven is not an enumerator of either this enum or ETextTestWide, so a row that imports a
		// real enumerator must change the field. The flag bB is not set here, since a bool has no
		// third value; the caller gives it the opposite of the expected one.
		Value.Shape = 7;
		Value.Wide = ETextTestWide(7);
		return Value;
	}

	// Builds the chain as real objects, by recursion, with Value counting down to 1 at the leaf.
	// MakeTree(3) gives nodes 3, 2 and 1, each inside the one before. The recursion is as deep as
	// Levels, so it suits small depths; TreeText covers the huge ones.
	static FTextTestNode MakeTree(int32 Levels)
	{
		FTextTestNode Node;
		Node.Value = Levels;
		if (Levels > 1)
		{
			Node.Children.Add(MakeTree(Levels - 1));
		}
		return Node;
	}

	// The text of a chain of Levels nodes, written by hand.
	static FString TreeText(int32 Levels)
	{
		// Built with loops so that 100000 levels cost no call stack. One pass adds "(Children=("
		// and the matching pass adds "))". For Levels = 3 the result is
		// (Children=((Children=((Value=1))))), where the leaf alone has a Value.
		FString Text;
		for (int32 Level = 1; Level < Levels; ++Level)
		{
			Text += TEXT("(Children=(");
		}
		Text += TEXT("(Value=1)");
		for (int32 Level = 1; Level < Levels; ++Level)
		{
			Text += TEXT("))");
		}
		return Text;
	}
};

// =============================================================================================
// Plain values
// =============================================================================================
TEST_F(PropertyTextFormatTest, EachKindExportsItsFormAndAcceptsItsSpellings)
{
	struct FRow
	{
		const TCHAR* Name;
		std::function<void(FTextTestAll&)> Set;
		// Used for the export and for the imports of the row. The flag decides whether quotes are
		// syntax or part of the value, so reading with another flag than was used for writing
		// would give another string.
		int32 PortFlags;
		const TCHAR* Expected;
		std::vector<const TCHAR*> Spellings; // more texts that import to the same value
	};
	// Some rows are subtle. "042" is decimal 42, not octal. "1e-400" is too small for a double and
	// becomes zero without an error. 9007199254740993 is 2^53 + 1, which lies halfway between two
	// doubles and rounds to the even one, 9007199254740992. A name that is None exports as "" when
	// delimited and as None when not.
	const FRow Rows[] = {
		{TEXT("I8"), [](FTextTestAll& V) { V.I8 = -128; }, PPF_None, TEXT("-128"), {TEXT(" -128"), TEXT("-0x80")}},
		{TEXT("I16"), [](FTextTestAll& V) { V.I16 = 32767; }, PPF_None, TEXT("32767"), {TEXT("+32767"), TEXT("0x7fff")}},
		{TEXT("I32"), [](FTextTestAll& V) { V.I32 = 42; }, PPF_None, TEXT("42"), {TEXT("0x2A"), TEXT("0X2a"), TEXT("042")}},
		{TEXT("I64"), [](FTextTestAll& V) { V.I64 = std::numeric_limits<int64>::min(); }, PPF_None,
			TEXT("-9223372036854775808"), {TEXT("-0x8000000000000000")}},
		{TEXT("U8"), [](FTextTestAll& V) { V.U8 = 255; }, PPF_None, TEXT("255"), {TEXT("0xff"), TEXT("0xFF")}},
		{TEXT("U16"), [](FTextTestAll& V) { V.U16 = 65535; }, PPF_None, TEXT("65535"), {TEXT("0xFFFF")}},
		{TEXT("U32"), [](FTextTestAll& V) { V.U32 = 4294967295u; }, PPF_None, TEXT("4294967295"), {TEXT("0xffffffff")}},
		{TEXT("U64"), [](FTextTestAll& V) { V.U64 = std::numeric_limits<uint64>::max(); }, PPF_None,
			TEXT("18446744073709551615"), {TEXT("0xFFFFFFFFFFFFFFFF")}},
		{TEXT("U64"), [](FTextTestAll& V) { V.U64 = 0; }, PPF_None, TEXT("0"), {TEXT("-0"), TEXT("+0"), TEXT("0x0")}},
		{TEXT("F"), [](FTextTestAll& V) { V.F = 1.f; }, PPF_None, TEXT("1.000000"),
			{TEXT("1"), TEXT("1."), TEXT("1.0f"), TEXT("1.F"), TEXT("+1"), TEXT("10e-1"), TEXT("0.1E1"), TEXT(" 1.0")}},
		{TEXT("F"), [](FTextTestAll& V) { V.F = -0.5f; }, PPF_None, TEXT("-0.500000"), {TEXT("-.5"), TEXT("-5e-1")}},
		{TEXT("F"), [](FTextTestAll& V) { V.F = std::numeric_limits<float>::infinity(); }, PPF_None, TEXT("inf"),
			{TEXT("INF"), TEXT("+Infinity")}},
		{TEXT("D"), [](FTextTestAll& V) { V.D = -std::numeric_limits<double>::infinity(); }, PPF_None, TEXT("-inf"),
			{TEXT("-infinity")}},
		{TEXT("D"), [](FTextTestAll& V) { V.D = 123456789.125; }, PPF_None, TEXT("123456789.125000"),
			{TEXT("1.23456789125e8")}},
		{TEXT("D"), [](FTextTestAll& V) { V.D = 0.0; }, PPF_None, TEXT("0.000000"), {TEXT("1e-400"), TEXT("0")}},
		// Whole numbers: the sign of zero, the largest and the first beyond the short way.
		{TEXT("D"), [](FTextTestAll& V) { V.D = -0.0; }, PPF_None, TEXT("-0.000000"), {TEXT("-0")}},
		{TEXT("F"), [](FTextTestAll& V) { V.F = -250.f; }, PPF_None, TEXT("-250.000000"), {TEXT("-2.5e2")}},
		{TEXT("D"), [](FTextTestAll& V) { V.D = 999999999999999.0; }, PPF_None, TEXT("999999999999999.000000"), {}},
		{TEXT("D"), [](FTextTestAll& V) { V.D = 1e15; }, PPF_None, TEXT("1000000000000000.000000"), {TEXT("1e15")}},
		// Decimals read the short way (few digits) and the long way (more decimals, or a value past
		// 2^53) give the nearest double alike.
		{TEXT("D"), [](FTextTestAll& V) { V.D = 0.1; }, PPF_None, TEXT("0.100000"),
			{TEXT("0.1"), TEXT("0.10000000000000000000000"), TEXT("0.1000000000000000055511151231257827")}},
		{TEXT("D"), [](FTextTestAll& V) { V.D = 9007199254740992.0; }, PPF_None, TEXT("9007199254740992.000000"),
			{TEXT("9007199254740992"), TEXT("9007199254740993")}},
		{TEXT("bB"), [](FTextTestAll& V) { V.bB = true; }, PPF_None, TEXT("True"),
			{TEXT("true"), TEXT("TRUE"), TEXT("Yes"), TEXT("yes"), TEXT("1"), TEXT(" True")}},
		{TEXT("bB"), [](FTextTestAll& V) { V.bB = false; }, PPF_None, TEXT("False"),
			{TEXT("false"), TEXT("No"), TEXT("NO"), TEXT("0")}},
		{TEXT("Color"), [](FTextTestAll& V) { V.Color = ETextTestColor::Green; }, PPF_None, TEXT("Green"),
			{TEXT("ETextTestColor::Green"), TEXT("1"), TEXT("0x1"), TEXT(" Green")}},
		{TEXT("Shape"), [](FTextTestAll& V) { V.Shape = ETextTestShape::Circle; }, PPF_None, TEXT("Circle"),
			{TEXT("ETextTestShape::Circle"), TEXT("1")}},
		{TEXT("Wide"), [](FTextTestAll& V) { V.Wide = ETextTestWide::High; }, PPF_None, TEXT("High"), {TEXT("100000")}},
		{TEXT("Wide"), [](FTextTestAll& V) { V.Wide = ETextTestWide::Low; }, PPF_None, TEXT("Low"),
			{TEXT("-5"), TEXT("ETextTestWide::Low")}},
		{TEXT("N"), [](FTextTestAll& V) { V.N = FName(TEXT("Marker")); }, PPF_Delimited, TEXT("\"Marker\""),
			{TEXT("Marker"), TEXT(" \"Marker\"")}},
		{TEXT("N"), [](FTextTestAll& V) { V.N = FName(TEXT("Marker")); }, PPF_None, TEXT("Marker"), {}},
		{TEXT("N"), [](FTextTestAll& V) { V.N = FName(); }, PPF_Delimited, TEXT("\"\""), {TEXT("None"), TEXT("\"None\"")}},
		{TEXT("N"), [](FTextTestAll& V) { V.N = FName(); }, PPF_None, TEXT("None"), {TEXT("")}},
		{TEXT("N"), [](FTextTestAll& V) { V.N = FName(TEXT("a \"b\"")); }, PPF_Delimited, TEXT("\"a \\\"b\\\"\""), {}},
		{TEXT("S"), [](FTextTestAll& V) { V.S = TEXT("say \"hi\"\n\tback\\slash\r"); }, PPF_Delimited,
			TEXT("\"say \\\"hi\\\"\\n\\tback\\\\slash\\r\""), {}},
		{TEXT("S"), [](FTextTestAll& V) { V.S = TEXT("say \"hi\""); }, PPF_None, TEXT("say \"hi\""), {}},
		{TEXT("S"), [](FTextTestAll& V) { V.S = TEXT("plain"); }, PPF_Delimited, TEXT("\"plain\""),
			{TEXT("plain"), TEXT("\"pl\\ain\"")}},
		{TEXT("S"), [](FTextTestAll& V) { V.S = TEXT(""); }, PPF_Delimited, TEXT("\"\""), {}},
		{TEXT("S"), [](FTextTestAll& V) { V.S = TEXT("中文 text"); }, PPF_Delimited, TEXT("\"中文 text\""), {}},
		{TEXT("T"), [](FTextTestAll& V) { V.T = NSLOCTEXT("Ns", "Key", "Source \"q\""); }, PPF_None,
			TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Source \\\"q\\\"\")"),
			{TEXT("NSLOCTEXT( \"Ns\" ,\"Key\",\"Source \\\"q\\\"\" )"), TEXT("LOCTEXT(\"Key\", \"Source \\\"q\\\"\")")}},
		{TEXT("T"), [](FTextTestAll& V) { V.T = FText::AsCultureInvariant(TEXT("Fixed")); }, PPF_Delimited,
			TEXT("INVTEXT(\"Fixed\")"), {TEXT("\"Fixed\""), TEXT("Fixed"), TEXT("INVTEXT (\"Fixed\")")}},
		{TEXT("T"), [](FTextTestAll& V) { V.T = FText::FromString(TEXT("From string")); }, PPF_None,
			TEXT("INVTEXT(\"From string\")"), {TEXT("From string")}},
	};
	for (const FRow& Row : Rows)
	{
		FTextTestAll Source;
		Row.Set(Source);
		const FProperty* Property = AllMember(Row.Name);
		const FString Exported = Export(Property, &Source, nullptr, Row.PortFlags);
		SCOPED_TRACE(*FString::Printf(TEXT("%s = %s"), Row.Name, *Exported));
		EXPECT_STREQ(*Exported, Row.Expected);

		std::vector<const TCHAR*> Texts = Row.Spellings;
		// The exported form goes first in the list, so the text that export produces is itself
		// imported, followed by the alternative spellings.
		Texts.insert(Texts.begin(), Row.Expected);
		for (const TCHAR* Text : Texts)
		{
			SCOPED_TRACE(Text);
			// Start from other values, so an import that writes nothing is caught.
			FTextTestAll Target = MakeScrambledValue();
			// With two possible values, any fixed start would already equal the expected result in
			// one of the two bB rows. Taking the opposite of the source means that import has to
			// write the flag in both.
			Target.bB = !Source.bB;
			FOutputDeviceCapture Errors;
			const TCHAR* End = Import(Property, Text, &Target, &Errors, Row.PortFlags);
			// A fatal assertion, because the next check reads through End.
			ASSERT_NE(End, nullptr) << *Messages(Errors);
			EXPECT_EQ(*End, TEXT('\0')) << "stopped at: " << End;
			EXPECT_TRUE(Property->Identical_InContainer(&Source, &Target)) << *Export(Property, &Target, nullptr, Row.PortFlags);
			EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);
		}
	}
}

// Checks the returned position, which the struct and array readers need to find the comma or
// parenthesis that follows an element. The offsets count characters: "12" is two, the quoted "a"
// is three with both quotes, and bare is four. The character that ended the value is not consumed.
TEST_F(PropertyTextFormatTest, ImportStopsAfterTheValueItRead)
{
	// Inside a list a value ends at the first character that cannot continue it.
	FTextTestAll Target;
	FOutputDeviceCapture Errors;
	const TCHAR* const Text = TEXT("12,rest");
	EXPECT_EQ(Import(AllMember(TEXT("I32")), Text, &Target, &Errors), Text + 2);
	const TCHAR* const Quoted = TEXT("\"a\")rest");
	EXPECT_EQ(Import(AllMember(TEXT("S")), Quoted, &Target, &Errors, PPF_Delimited), Quoted + 3);
	const TCHAR* const Bare = TEXT("bare)rest");
	EXPECT_EQ(Import(AllMember(TEXT("N")), Bare, &Target, &Errors, PPF_Delimited), Bare + 4);
	EXPECT_EQ(Target.N, FName(TEXT("bare")));
	// Not delimited, a string or name is the whole text as written.
	const TCHAR* const Raw = TEXT(" \"quoted\", (kept) ");
	EXPECT_NE(Import(AllMember(TEXT("S")), Raw, &Target, &Errors), nullptr);
	EXPECT_STREQ(*Target.S, Raw);
	EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);
}

// NaN is unequal to itself, so an ordinary comparison cannot confirm this round trip; the test
// uses isnan instead. It also keeps NaN out of the table of kinds, where results are compared with
// the source.
TEST_F(PropertyTextFormatTest, NotANumberRoundTrips)
{
	FTextTestAll Source;
	Source.F = std::numeric_limits<float>::quiet_NaN();
	// Negating a NaN flips its sign bit. The exported text must still be "nan", although some C
	// libraries print such a value as "-nan".
	Source.D = -std::numeric_limits<double>::quiet_NaN();
	for (const TCHAR* Name : {TEXT("F"), TEXT("D")})
	{
		SCOPED_TRACE(Name);
		EXPECT_EQ(Export(AllMember(Name), &Source), TEXT("nan")) << "one spelling on every platform";
		for (const TCHAR* Text : {TEXT("nan"), TEXT("NaN"), TEXT("-nan")})
		{
			FTextTestAll Target;
			FOutputDeviceCapture Errors;
			ASSERT_NE(Import(AllMember(Name), Text, &Target, &Errors), nullptr) << *Messages(Errors);
			// Selects the field that was imported. The other one still holds its default of zero,
			// so testing the wrong field would fail and not pass by accident.
			EXPECT_TRUE(std::isnan(FString(Name) == TEXT("F") ? double(Target.F) : Target.D)) << Text;
		}
	}
}

// A failed import must do three things: return null, leave the value alone and report exactly one
// warning. The messages are compared in full, so changing their wording in the importer means
// changing these rows as well.
TEST_F(PropertyTextFormatTest, BadValuesFailWithTheirMessageAndLeaveTheValue)
{
	struct FRow
	{
		const TCHAR* Name;
		const TCHAR* Text;
		const TCHAR* Message;
		int32 PortFlags = PPF_None;
	};
	// Messages start with the property's name. Two kinds of numeric failure are kept apart: text
	// that is not a number, such as "12abc", which is refused whole and not read as 12, and a
	// number that does not fit. 0x1FFFFFFFFFFFFFFFF has 17 hex digits, so it overflows even 64
	// bits while being read. 1e39 fits a double but exceeds the largest float, about 3.4e38; it is
	// refused and not turned into infinity.
	const FRow Rows[] = {
		{TEXT("I32"), TEXT("abc"), TEXT("I32: expected int32 (decimal or 0x hex), found 'abc'")},
		{TEXT("I32"), TEXT("12abc"), TEXT("I32: expected int32 (decimal or 0x hex), found '12abc'")},
		{TEXT("I32"), TEXT("1.5"), TEXT("I32: expected int32 (decimal or 0x hex), found '1.5'")},
		{TEXT("I32"), TEXT(""), TEXT("I32: expected int32 (decimal or 0x hex), found end of text")},
		{TEXT("I32"), TEXT("-"), TEXT("I32: expected int32 (decimal or 0x hex), found '-'")},
		{TEXT("I32"), TEXT("0x"), TEXT("I32: expected int32 (decimal or 0x hex), found '0x'")},
		{TEXT("I32"), TEXT("0xG1"), TEXT("I32: expected int32 (decimal or 0x hex), found '0xG1'")},
		{TEXT("I32"), TEXT("2147483648"), TEXT("I32: '2147483648' is out of range for int32 (-2147483648 to 2147483647)")},
		{TEXT("I8"), TEXT("128"), TEXT("I8: '128' is out of range for int8 (-128 to 127)")},
		{TEXT("I8"), TEXT("-129"), TEXT("I8: '-129' is out of range for int8 (-128 to 127)")},
		{TEXT("U8"), TEXT("256"), TEXT("U8: '256' is out of range for uint8 (0 to 255)")},
		{TEXT("U8"), TEXT("-1"), TEXT("U8: '-1' is out of range for uint8 (0 to 255)")},
		{TEXT("U64"), TEXT("18446744073709551616"),
			TEXT("U64: '18446744073709551616' is out of range for uint64 (0 to 18446744073709551615)")},
		{TEXT("I64"), TEXT("0x1FFFFFFFFFFFFFFFF"),
			TEXT("I64: '0x1FFFFFFFFFFFFFFFF' is out of range for int64 (-9223372036854775808 to 9223372036854775807)")},
		{TEXT("F"), TEXT("abc"), TEXT("F: expected a number for float, found 'abc'")},
		{TEXT("F"), TEXT("1.2.3"), TEXT("F: expected a number for float, found '1.2.3'")},
		{TEXT("F"), TEXT("1e"), TEXT("F: expected a number for float, found '1e'")},
		{TEXT("F"), TEXT("."), TEXT("F: expected a number for float, found '.'")},
		{TEXT("F"), TEXT("infinite"), TEXT("F: expected a number for float, found 'infinite'")},
		{TEXT("F"), TEXT("1e39"), TEXT("F: '1e39' is out of range for float")},
		{TEXT("D"), TEXT("-1e400"), TEXT("D: '-1e400' is out of range for double")},
		{TEXT("bB"), TEXT("maybe"), TEXT("bB: expected True, False, Yes, No, 1 or 0, found 'maybe'")},
		{TEXT("bB"), TEXT("Truex"), TEXT("bB: expected True, False, Yes, No, 1 or 0, found 'Truex'")},
		{TEXT("bB"), TEXT("True.5"), TEXT("bB: expected True, False, Yes, No, 1 or 0, found 'True.5'")},
		{TEXT("bB"), TEXT("2"), TEXT("bB: expected True, False, Yes, No, 1 or 0, found '2'")},
		{TEXT("S"), TEXT("\"unterminated"), TEXT("S: missing closing '\"' of a quoted string"), PPF_Delimited},
		{TEXT("S"), TEXT("\"ends in escape\\"), TEXT("S: missing closing '\"' of a quoted string"), PPF_Delimited},
		{TEXT("S"), TEXT(",x"), TEXT("S: expected a quoted string, found ',x'"), PPF_Delimited},
		{TEXT("N"), TEXT(""), TEXT("N: expected a quoted string, found end of text"), PPF_Delimited},
		{TEXT("T"), TEXT("NSLOCTEXT(\"Ns\", \"Key\")"), TEXT("T: expected ',' after argument 2 of NSLOCTEXT, found ')'")},
		{TEXT("T"), TEXT("NSLOCTEXT(\"Ns\", Key, \"S\")"),
			TEXT("T: expected a quoted string as argument 2 of NSLOCTEXT, found 'Key, \"S\")'")},
		{TEXT("T"), TEXT("INVTEXT(\"open"), TEXT("T: missing closing '\"' in argument 1 of INVTEXT")},
		{TEXT("T"), TEXT("INVTEXT(\"a\" \"b\")"), TEXT("T: expected ')' after argument 1 of INVTEXT, found '\"b\")'")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s <- %s"), Row.Name, Row.Text));
		const FProperty* Property = AllMember(Row.Name);
		// The numeric fields the rows import into are set away from zero, and the strings away
		// from empty, so an importer that clears its target before parsing would be caught along
		// with one that stores a partial result.
		FTextTestAll Before;
		Before.I32 = 7;
		Before.I8 = 7;
		Before.U8 = 7;
		Before.I64 = 7;
		Before.U64 = 7;
		Before.F = 7.f;
		Before.D = 7.0;
		Before.bB = true;
		Before.S = TEXT("kept");
		Before.N = FName(TEXT("Kept"));
		Before.T = FText::FromString(TEXT("kept"));
		FTextTestAll Target = Before;
		FOutputDeviceCapture Errors;
		EXPECT_EQ(Import(Property, Row.Text, &Target, &Errors, Row.PortFlags), nullptr);
		EXPECT_TRUE(Property->Identical_InContainer(&Before, &Target)) << "the value is left as it was";
		ASSERT_EQ(Errors.GetLines().Num(), 1) << *Messages(Errors);
		EXPECT_EQ(Errors.GetLines()[0].Verbosity, ELogVerbosity::Warning);
		EXPECT_STREQ(*Errors.GetLines()[0].Message, Row.Message);
	}
}

// =============================================================================================
// Enumerators
// =============================================================================================
TEST_F(PropertyTextFormatTest, EnumeratorsWithoutAValueExportAsInvalid)
{
	FTextTestAll Value;
	struct FRow
	{
		const TCHAR* Name;
		std::function<void(FTextTestAll&)> Set;
		int32 PortFlags;
		const TCHAR* Expected;
	};
	// Three cases look alike but differ. Color 3 is the _MAX entry, hidden in a normal export but
	// named in a copy. Color 9 and Shape 200 match no entry and are invalid under either kind of
	// flag used here. For a console variable the number is written, so Blue becomes 2.
	const FRow Rows[] = {
		{TEXT("Color"), [](FTextTestAll& V) { V.Color = ETextTestColor(3); }, PPF_None, TEXT("(INVALID)")}, // the hidden _MAX
		{TEXT("Color"), [](FTextTestAll& V) { V.Color = ETextTestColor(9); }, PPF_None, TEXT("(INVALID)")},
		{TEXT("Shape"), [](FTextTestAll& V) { V.Shape = 200; }, PPF_None, TEXT("(INVALID)")},
		// A copy must name an entry whatever the value, so _MAX is written by its name there.
		{TEXT("Color"), [](FTextTestAll& V) { V.Color = ETextTestColor(3); }, PPF_Copy, TEXT("ETextTestColor_MAX")},
		{TEXT("Color"), [](FTextTestAll& V) { V.Color = ETextTestColor(9); }, PPF_Copy, TEXT("(INVALID)")},
		{TEXT("Color"), [](FTextTestAll& V) { V.Color = ETextTestColor::Blue; }, PPF_ConsoleVariable, TEXT("2")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Expected);
		Row.Set(Value);
		EXPECT_STREQ(*Export(AllMember(Row.Name), &Value, nullptr, Row.PortFlags), Row.Expected);
	}
}

// Export writes "(INVALID)" for a value without an enumerator, so that text is among the inputs
// here: reading it back must fail like an unknown name and not produce some value.
TEST_F(PropertyTextFormatTest, UnknownEnumeratorsFailAndKeepThePreviousValue)
{
	struct FRow
	{
		const TCHAR* Name;
		const TCHAR* Text;
		const TCHAR* Message;
	};
	// "Purple" and "7" are well formed but match no entry, while "2x" is malformed and gets
	// another message. The counter test below depends on the same distinction.
	const FRow Rows[] = {
		{TEXT("Color"), TEXT("Purple"), TEXT("Color: there is an enum property of type 'ETextTestColor' with an invalid value of 'Purple'")},
		{TEXT("Color"), TEXT("(INVALID)"), TEXT("Color: there is an enum property of type 'ETextTestColor' with an invalid value of '(INVALID)'")},
		{TEXT("Color"), TEXT("7"), TEXT("Color: there is an enum property of type 'ETextTestColor' with an invalid value of '7'")},
		{TEXT("Color"), TEXT("Green.x"), TEXT("Color: there is an enum property of type 'ETextTestColor' with an invalid value of 'Green.x'")},
		{TEXT("Color"), TEXT("2x"), TEXT("Color: expected an enumerator of ETextTestColor or its value, found '2x'")},
		{TEXT("Color"), TEXT(""), TEXT("Color: expected an enumerator of ETextTestColor, found end of text")},
		{TEXT("Shape"), TEXT("Triangle"), TEXT("Shape: there is an enum property of type 'ETextTestShape' with an invalid value of 'Triangle'")},
		{TEXT("Wide"), TEXT("Middle"), TEXT("Wide: there is an enum property of type 'ETextTestWide' with an invalid value of 'Middle'")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Text);
		FTextTestAll Value;
		Value.Color = ETextTestColor::Green;
		Value.Shape = ETextTestShape::Circle;
		Value.Wide = ETextTestWide::High;
		// Copied after the three fields have been set to Green, Circle and High. Those differ from
		// the defaults, so a failed import that resets the field to its first enumerator would be
		// noticed.
		const FTextTestAll Before = Value;
		FOutputDeviceCapture Errors;
		EXPECT_EQ(Import(AllMember(Row.Name), Row.Text, &Value, &Errors), nullptr);
		EXPECT_TRUE(AllMember(Row.Name)->Identical_InContainer(&Before, &Value));
		ASSERT_EQ(Errors.GetLines().Num(), 1) << *Messages(Errors);
		EXPECT_STREQ(*Errors.GetLines()[0].Message, Row.Message);
	}
}

// A reader that keeps unknown text must tell an unknown enumerator from malformed text; inside a
// struct the member keeps its value and the others load.
TEST_F(PropertyTextFormatTest, UnknownEnumeratorsAreCountedAndSkippedInsideStructs)
{
	FTextTestHolder Value;
	Value.All.Color = ETextTestColor::Green;
	FOutputDeviceCapture Errors;

	// The count carries over from one import to the next, so it is cleared before each of the
	// three cases.
	FPropertyImportProblems::Reset();
	// The bad enumerator comes first in the text, and the import must still succeed and reach
	// Fixed[1]=4. An unknown enumerator is thus forgiven as a struct member, though the same
	// failure on the property itself returns null, as the next case shows.
	ASSERT_NE(Import(HolderMember(TEXT("All")), TEXT("(Color=Purple,Fixed[1]=4)"), &Value, &Errors, PPF_Delimited), nullptr);
	EXPECT_EQ(Value.All.Color, ETextTestColor::Green);
	EXPECT_EQ(Value.All.Fixed[1], 4);
	EXPECT_EQ(FPropertyImportProblems::GetNumUnknownEnumerators(), 1);

	FPropertyImportProblems::Reset();
	EXPECT_EQ(Import(AllMember(TEXT("Color")), TEXT("9"), &Value.All, &Errors), nullptr);
	EXPECT_EQ(FPropertyImportProblems::GetNumUnknownEnumerators(), 1);

	FPropertyImportProblems::Reset();
	// Malformed text fails too but must leave the count at zero. A caller could not otherwise tell
	// a renamed enumerator from damaged text.
	EXPECT_EQ(Import(AllMember(TEXT("Color")), TEXT("2x"), &Value.All, &Errors), nullptr);
	EXPECT_EQ(FPropertyImportProblems::GetNumUnknownEnumerators(), 0);
}

// =============================================================================================
// Structs
// =============================================================================================
TEST_F(PropertyTextFormatTest, StructsExportTheMembersThatDifferInDeclarationOrder)
{
	const FProperty* All = HolderMember(TEXT("All"));
	const FProperty* Inner = HolderMember(TEXT("Inner"));
	struct FRow
	{
		const TCHAR* Label;
		std::function<void(FTextTestHolder&)> Set;
		std::function<void(FTextTestHolder&)> SetDefaults; // null: export without defaults
		const FProperty* Property;
		int32 PortFlags;
		const TCHAR* Expected;
	};
	// The expected text depends on what the value is compared with. A = 1 equals a new instance
	// and would be left out, but against defaults where A = 2 it is written as (A=1). In the C
	// array row the value is {1, 2, 0} and the defaults are {0, 2, 0}, so just Fixed[0]=1 remains.
	const FRow Rows[] = {
		// Without defaults, a new instance of the struct is the default.
		{TEXT("new instance"), [](FTextTestHolder&) {}, nullptr, Inner, PPF_None, TEXT("()")},
		{TEXT("new whole"), [](FTextTestHolder&) {}, nullptr, All, PPF_None, TEXT("()")},
		{TEXT("one member"), [](FTextTestHolder& H) { H.Inner.A = 2; }, nullptr, Inner, PPF_None, TEXT("(A=2)")},
		{TEXT("zero differs from 1"), [](FTextTestHolder& H) { H.Inner.A = 0; }, nullptr, Inner, PPF_None, TEXT("(A=0)")},
		{TEXT("string member is delimited"), [](FTextTestHolder& H) { H.Inner.B = TEXT("y z"); }, nullptr, Inner, PPF_None,
			TEXT("(B=\"y z\")")},
		{TEXT("equal to given defaults"), [](FTextTestHolder& H) { H.Inner.A = 2; },
			[](FTextTestHolder& H) { H.Inner.A = 2; }, Inner, PPF_None, TEXT("()")},
		{TEXT("differs from given defaults"), [](FTextTestHolder& H) { H.Inner.A = 1; },
			[](FTextTestHolder& H) { H.Inner.A = 2; }, Inner, PPF_None, TEXT("(A=1)")},
		{TEXT("order"),
			[](FTextTestHolder& H) {
				H.All.Fixed[2] = 9;
				H.All.Ints = {1};
				H.All.Inner.A = 2;
				H.All.S = TEXT("s");
				H.All.I32 = 5;
			},
			nullptr, All, PPF_None, TEXT("(I32=5,S=\"s\",Inner=(A=2),Ints=(1),Fixed[2]=9)")},
		{TEXT("nested against given defaults"),
			[](FTextTestHolder& H) {
				H.All.Inner.A = 3;
				H.All.Inner.B = TEXT("same");
			},
			[](FTextTestHolder& H) { H.All.Inner.B = TEXT("same"); }, All, PPF_None, TEXT("(Inner=(A=3))")},
		{TEXT("C array elements"),
			[](FTextTestHolder& H) {
				H.All.Fixed[0] = 1;
				H.All.Fixed[1] = 2;
			},
			[](FTextTestHolder& H) { H.All.Fixed[1] = 2; }, All, PPF_None, TEXT("(Fixed[0]=1)")},
		{TEXT("transient left out"), [](FTextTestHolder& H) { H.All.Scratch = 4; }, nullptr, All, PPF_None, TEXT("()")},
		{TEXT("transient included"), [](FTextTestHolder& H) { H.All.Scratch = 4; }, nullptr, All, PPF_IncludeTransient,
			TEXT("(Scratch=4)")},
		{TEXT("names and texts"),
			[](FTextTestHolder& H) {
				H.All.N = FName(TEXT("Tag"));
				H.All.T = FText::AsCultureInvariant(TEXT("t"));
			},
			nullptr, All, PPF_None, TEXT("(N=\"Tag\",T=INVTEXT(\"t\"))")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		FTextTestHolder Value;
		Row.Set(Value);
		// Stays a new instance when the row gives no defaults. Export then receives null instead,
		// and both routes must mean the same, because the import below starts from this object
		// either way.
		FTextTestHolder Defaults;
		if (Row.SetDefaults)
		{
			Row.SetDefaults(Defaults);
		}
		const FString Text = Export(Row.Property, &Value, Row.SetDefaults ? &Defaults : nullptr, Row.PortFlags);
		EXPECT_STREQ(*Text, Row.Expected);

		// Imported over the defaults it was written against, the text gives the value back.
		FTextTestHolder Target = Defaults;
		FOutputDeviceCapture Errors;
		ASSERT_NE(Import(Row.Property, *Text, &Target, &Errors, Row.PortFlags), nullptr) << *Messages(Errors);
		// The transient row changes Scratch to 4 but exports "()", so the imported target still
		// has 0. Copying the value over lets the comparison judge just what the text was able to
		// carry.
		if (!(Row.PortFlags & PPF_IncludeTransient) && Value.All.Scratch != 0)
		{
			Target.All.Scratch = Value.All.Scratch; // what was left out stays out
		}
		EXPECT_TRUE(Row.Property->Identical_InContainer(&Value, &Target)) << *Export(Row.Property, &Target);
	}
}

// The vector, rotator and transform are written whole or not at all. Giving the value itself as
// its defaults is the sharpest case: an ordinary struct would yield "()", while these still list
// each of their members.
TEST_F(PropertyTextFormatTest, AtomicStructsExportEveryMember)
{
	FTextTestAll Value;
	Value.V = FVector(1.f, 2.f, 3.f);
	Value.R = FRotator(0.f, 90.f, 0.f);
	struct FRow
	{
		const TCHAR* Name;
		const TCHAR* Expected;
	};
	const FRow Rows[] = {
		{TEXT("V"), TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")},
		{TEXT("R"), TEXT("(Pitch=0.000000,Yaw=90.000000,Roll=0.000000)")},
		{TEXT("X"), TEXT("(Rotation=(X=0.000000,Y=0.000000,Z=0.000000,W=1.000000),Translation=(X=0.000000,Y=0.000000,"
						  "Z=0.000000),Scale3D=(X=1.000000,Y=1.000000,Z=1.000000))")},
	};
	FTextTestAll Defaults;
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Whole even against defaults equal in every member but one, or in all of them.
		EXPECT_STREQ(*Export(AllMember(Row.Name), &Value, &Defaults), Row.Expected);
		EXPECT_STREQ(*Export(AllMember(Row.Name), &Value, &Value), Row.Expected);
	}
	// Inside another struct, an atomic member that differs is written whole.
	FTextTestHolder Holder;
	// One component changes and the holder's text contains the complete vector, Y and Z included.
	// The other members of All equal their defaults and are left out as usual.
	Holder.All.V.X = 1.f;
	EXPECT_EQ(Export(HolderMember(TEXT("All")), &Holder), TEXT("(V=(X=1.000000,Y=0.000000,Z=0.000000))"));
	// And imported member by member: the others keep their value.
	FOutputDeviceCapture Errors;
	// Writing is whole, but reading is not: V was (1, 2, 3), and "(Z=7)" changes it to (1, 2, 7).
	// The transform below behaves the same way and keeps its scale of one when the text names the
	// translation alone.
	ASSERT_NE(Import(AllMember(TEXT("V")), TEXT("(Z=7)"), &Value, &Errors), nullptr);
	EXPECT_EQ(Value.V, FVector(1.f, 2.f, 7.f));
	ASSERT_NE(Import(AllMember(TEXT("X")), TEXT("(Translation=(X=4,Y=5,Z=6))"), &Value, &Errors), nullptr);
	EXPECT_EQ(Value.X.GetTranslation(), FVector(4.f, 5.f, 6.f));
	EXPECT_EQ(Value.X.GetScale3D(), FVector(1.f, 1.f, 1.f));
}

// Two parts that share one value and one error capture. The first must report nothing, which is
// checked before the second starts; that is why the second can expect exactly four messages.
TEST_F(PropertyTextFormatTest, StructImportToleratesSpacingOrderAndUnknownMembers)
{
	const FProperty* All = HolderMember(TEXT("All"));
	FTextTestHolder Value;
	Value.All.S = TEXT("kept");
	FOutputDeviceCapture Errors;
	// Besides spaces, tabs and line breaks, this names members out of declaration order and writes
	// an array index both as Fixed[2] and as Fixed ( 0 ). The single space after the last
	// parenthesis must be left unread.
	const TCHAR* const Text = TEXT(" ( Inner = ( B = \"b\" , A = 3 ) ,\n\tI32=\t-1 , Fixed[2]=5, Fixed ( 0 ) = 6 , Ints=( 1 , 2 ) ) ");
	const TCHAR* End = Import(All, Text, &Value, &Errors);
	ASSERT_NE(End, nullptr) << *Messages(Errors);
	EXPECT_STREQ(End, TEXT(" ")) << "the text after the value is the caller's";
	EXPECT_EQ(Value.All.Inner.A, 3);
	EXPECT_STREQ(*Value.All.Inner.B, TEXT("b"));
	EXPECT_EQ(Value.All.I32, -1);
	EXPECT_EQ(Value.All.Fixed[0], 6);
	EXPECT_EQ(Value.All.Fixed[2], 5);
	EXPECT_EQ(Value.All.Ints, (TArray<int32>{1, 2}));
	EXPECT_STREQ(*Value.All.S, TEXT("kept")) << "members the text does not name keep their value";
	EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);

	// Members the struct does not have, and indices past a C array, are reported and skipped.
	const TCHAR* const WithUnknown =
		TEXT("(Gone=(1,\"),\",Old'a,b'),I32=2,Fixed[3]=1,Renamed=,Inner=(Lost=\"x\",A=4))");
	// The skipped value of Gone holds nested parentheses, a quoted "),", and a quoted reference
	// with a comma in it. Skipping must respect both kinds of quote as well as the brackets, or it
	// would stop at the wrong comma. I32 becoming 2 shows that reading resumed in the right place.
	// Renamed= has an empty value, which is fine for a skipped member.
	ASSERT_NE(Import(All, WithUnknown, &Value, &Errors), nullptr) << *Messages(Errors);
	EXPECT_EQ(Value.All.I32, 2);
	EXPECT_EQ(Value.All.Inner.A, 4);
	// The messages come in the order of the text. An unknown member inside Inner is reported under
	// the path All.Inner and with the inner struct's name, so the path tells which level the text
	// was at.
	const TArray<FOutputDeviceCapture::FLine> Lines = Errors.GetLines();
	ASSERT_EQ(Lines.Num(), 4) << *Messages(Errors);
	EXPECT_STREQ(*Lines[0].Message, TEXT("All: unknown member 'Gone' in TextTestAll; its value is ignored"));
	EXPECT_STREQ(*Lines[1].Message, TEXT("All: index 3 of member 'Fixed' is out of range (3 elements); its value is ignored"));
	EXPECT_STREQ(*Lines[2].Message, TEXT("All: unknown member 'Renamed' in TextTestAll; its value is ignored"));
	EXPECT_STREQ(*Lines[3].Message, TEXT("All.Inner: unknown member 'Lost' in TextTestInner; its value is ignored"));
}

// Structural errors are fatal, unlike the unknown members above. Several texts are valid up to a
// late error, such as (A=1,B="y" without its end, where A and B have already been read. The value
// must still be unchanged, so an importer may not leave members stored from a text that fails
// later.
TEST_F(PropertyTextFormatTest, BadStructTextFailsWithItsMessageAndLeavesTheValue)
{
	struct FRow
	{
		const TCHAR* Property;
		const TCHAR* Text;
		const TCHAR* Message;
	};
	// The path in a message names the innermost value being read, as in All.Inners[2].A for the
	// third array element. The quoted text is the remainder from the point of failure, including
	// the parentheses that belong to outer values. In (Gone=(1,2) the single ')' closes the
	// skipped value, so it is the struct that lacks its end.
	const FRow Rows[] = {
		{TEXT("Inner"), TEXT("A=1)"), TEXT("Inner: expected '(' to start a TextTestInner value, found 'A=1)'")},
		{TEXT("Inner"), TEXT(""), TEXT("Inner: expected '(' to start a TextTestInner value, found end of text")},
		{TEXT("Inner"), TEXT("(A=1"), TEXT("Inner: missing ')' at the end of the TextTestInner value")},
		{TEXT("Inner"), TEXT("(A=1,B=\"y\""), TEXT("Inner: missing ')' at the end of the TextTestInner value")},
		{TEXT("Inner"), TEXT("(A=1))"), TEXT("Inner: too many ')' after the TextTestInner value")},
		{TEXT("Inner"), TEXT("(A=1) )"), TEXT("Inner: too many ')' after the TextTestInner value")},
		{TEXT("Inner"), TEXT("(A=1 B=\"y\")"),
			TEXT("Inner: expected ',' or ')' after member 'A' of TextTestInner, found 'B=\"y\")'")},
		{TEXT("Inner"), TEXT("(A=1;B=\"y\")"),
			TEXT("Inner: expected ',' or ')' after member 'A' of TextTestInner, found ';B=\"y\")'")},
		{TEXT("Inner"), TEXT("(A 1)"), TEXT("Inner: expected '=' after member 'A', found '1)'")},
		{TEXT("Inner"), TEXT("(A"), TEXT("Inner: expected '=' after member 'A', found end of text")},
		{TEXT("Inner"), TEXT("(=1)"), TEXT("Inner: expected a member name of TextTestInner, found '=1)'")},
		{TEXT("Inner"), TEXT("(A=1,)"), TEXT("Inner: expected a member name of TextTestInner, found ')'")},
		{TEXT("Inner"), TEXT("(,)"), TEXT("Inner: expected a member name of TextTestInner, found ',)'")},
		{TEXT("Inner"), TEXT("(A=)"), TEXT("Inner.A: expected int32 (decimal or 0x hex), found ')'")},
		{TEXT("Inner"), TEXT("(Gone=\"open)"), TEXT("Inner: value of member 'Gone' is not closed: '\"open)'")},
		{TEXT("Inner"), TEXT("(Gone=(1,2)"), TEXT("Inner: missing ')' at the end of the TextTestInner value")},
		{TEXT("All"), TEXT("(Fixed[x]=1)"), TEXT("All: expected an index after member 'Fixed', found 'x]=1)'")},
		{TEXT("All"), TEXT("(Fixed[1=1)"), TEXT("All: expected ']' after the index of member 'Fixed', found '=1)'")},
		{TEXT("All"), TEXT("(Fixed[-1]=1)"), TEXT("All: expected an index after member 'Fixed', found '-1]=1)'")},
		{TEXT("All"), TEXT("(Fixed[1]=x)"), TEXT("All.Fixed[1]: expected int32 (decimal or 0x hex), found 'x)'")},
		{TEXT("All"), TEXT("(Inner=(A=x))"), TEXT("All.Inner.A: expected int32 (decimal or 0x hex), found 'x))'")},
		{TEXT("All"), TEXT("(Inners=((A=1),(A=2),(A=3x)))"),
			TEXT("All.Inners[2].A: expected int32 (decimal or 0x hex), found '3x)))'")},
		{TEXT("All"), TEXT("(Ints=(1,,2))"), TEXT("All.Ints[1]: expected int32 (decimal or 0x hex), found ',2))'")},
		{TEXT("All"), TEXT("(Ints=(1 2))"), TEXT("All.Ints: expected ',' or ')' after element 0 of the array, found '2))'")},
		{TEXT("All"), TEXT("(Ints=(1,2"), TEXT("All.Ints: missing ')' at the end of the array value")},
		{TEXT("All"), TEXT("(Ints=1)"), TEXT("All.Ints: expected '(' to start an array value, found '1)'")},
		{TEXT("All"), TEXT("(Ref=Class'\"/Script/x)"), TEXT("All.Ref: missing closing '\"' of a quoted object path")},
		{TEXT("All"), TEXT("(Ref=Class'/Script/x)"), TEXT("All.Ref: missing closing ''' of an object reference")},
		{TEXT("All"), TEXT("(Ref=)"), TEXT("All.Ref: expected an object reference (Class'Path' or None), found ')'")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Text);
		FTextTestHolder Value;
		// These members differ from a new instance, so the comparison after the failure would
		// notice both a partial result and a reset to defaults.
		Value.Inner.A = 5;
		Value.All.Fixed[1] = 8;
		Value.All.Ints = {9};
		Value.All.Inners.SetNum(1);
		const FTextTestHolder Before = Value;
		const FProperty* Property = HolderMember(Row.Property);
		FOutputDeviceCapture Errors;
		EXPECT_EQ(Import(Property, Row.Text, &Value, &Errors, PPF_Delimited), nullptr);
		EXPECT_TRUE(Property->Identical_InContainer(&Before, &Value)) << "changed to " << *Export(Property, &Value);
		ASSERT_GE(Errors.GetLines().Num(), 1);
		// The last message is the one compared, and more are allowed before it: a text with the
		// unknown member Gone can be warned about first and fail afterwards.
		EXPECT_STREQ(*Errors.GetLines().Last().Message, Row.Message) << *Messages(Errors);
	}
}

// =============================================================================================
// Arrays
// =============================================================================================
TEST_F(PropertyTextFormatTest, ArraysExportEveryElement)
{
	FTextTestAll Value;
	struct FRow
	{
		const TCHAR* Name;
		std::function<void(FTextTestAll&)> Set;
		const TCHAR* Expected;
	};
	// An element equal to a new instance cannot be left out, since that would shift those after
	// it, so it is written as "()". An empty string and a None name likewise keep their place as
	// "". Clearing Ints in the second row is needed because Value is shared by the rows.
	const FRow Rows[] = {
		{TEXT("Ints"), [](FTextTestAll& V) { V.Ints = {1, 2, 3}; }, TEXT("(1,2,3)")},
		{TEXT("Ints"), [](FTextTestAll& V) { V.Ints.Reset(); }, TEXT("()")},
		// Struct elements are written against a new instance, as import starts each one from it.
		{TEXT("Inners"),
			[](FTextTestAll& V) {
				V.Inners.SetNum(2);
				V.Inners[1].A = 2;
			},
			TEXT("((),(A=2))")},
		{TEXT("Strings"), [](FTextTestAll& V) { V.Strings = {TEXT("a b"), TEXT(""), TEXT("q\"")}; },
			TEXT("(\"a b\",\"\",\"q\\\"\")")},
		{TEXT("Names"), [](FTextTestAll& V) { V.Names = {FName(TEXT("One")), FName()}; }, TEXT("(\"One\",\"\")")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Expected);
		Row.Set(Value);
		const FProperty* Property = AllMember(Row.Name);
		// Whatever the default array holds.
		FTextTestAll Defaults;
		// The defaults are chosen to tempt export into a delta: Ints begins with the same 1, 2, 3,
		// and Inners matches the tested value completely. The full list must be written all the
		// same, because an array's text stands for its entire content.
		Defaults.Ints = {1, 2, 3, 4};
		Defaults.Inners.SetNum(2);
		Defaults.Inners[1].A = 2;
		EXPECT_STREQ(*Export(Property, &Value, &Defaults), Row.Expected);
		EXPECT_STREQ(*Export(Property, &Value), Row.Expected);

		// Import gives the array exactly the listed elements.
		FTextTestAll Target;
		// The target starts with more numbers and structs than the texts list, and with other
		// content in them. Import has to shrink the array as well as overwrite it; leftover
		// elements or old member values would fail the comparison.
		Target.Ints = {7, 7, 7, 7, 7};
		Target.Inners.SetNum(5);
		Target.Inners[1].A = 7;
		Target.Strings = {TEXT("old")};
		FOutputDeviceCapture Errors;
		ASSERT_NE(Import(Property, Row.Expected, &Target, &Errors), nullptr) << *Messages(Errors);
		EXPECT_TRUE(Property->Identical_InContainer(&Value, &Target)) << *Export(Property, &Target);
	}
}

// =============================================================================================
// Round trips
// =============================================================================================
TEST_F(PropertyTextFormatTest, EveryKindRoundTripsInsideAStruct)
{
	// Passes through a struct holding the rich value and a tree with two branches, so nested
	// arrays are tested at unequal depths. The leaves have no children and their text omits the
	// Children member.
	FTextTestHolder Source;
	Source.All = MakeRichValue();
	Source.Tree.Value = 1;
	Source.Tree.Children.SetNum(2);
	Source.Tree.Children[0].Value = 2;
	Source.Tree.Children[0].Children.SetNum(1);
	Source.Tree.Children[0].Children[0].Value = 3;
	Source.Tree.Children[1].Value = 4;
	EXPECT_EQ(Export(HolderMember(TEXT("Tree")), &Source), TEXT("(Value=1,Children=((Value=2,Children=((Value=3))),(Value=4)))"));

	// Strings and names inside a struct are quoted with either flag, as their commas and
	// parentheses would otherwise be taken for syntax. Both settings therefore have to survive the
	// round trip.
	for (const int32 PortFlags : {int32(PPF_None), int32(PPF_Delimited)})
	{
		for (const TCHAR* Name : {TEXT("All"), TEXT("Tree")})
		{
			SCOPED_TRACE(*FString::Printf(TEXT("%s, flags %d"), Name, PortFlags));
			const FProperty* Property = HolderMember(Name);
			const FString Text = Export(Property, &Source, nullptr, PortFlags);
			FTextTestHolder Target;
			FOutputDeviceCapture Errors;
			const TCHAR* End = Import(Property, *Text, &Target, &Errors, PortFlags, Package);
			ASSERT_NE(End, nullptr) << *Text << "\n" << *Messages(Errors);
			EXPECT_EQ(*End, TEXT('\0'));
			EXPECT_TRUE(Property->Identical_InContainer(&Source, &Target))
				<< *Text << "\ncame back as\n" << *Export(Property, &Target, nullptr, PortFlags);
			EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);
			// Written again, the text is the same.
			EXPECT_EQ(Export(Property, &Target, nullptr, PortFlags), Text);
		}
	}
	// Each member on its own as well, the way a level writes top-level properties.
	for (TFieldIterator<FProperty> It(FTextTestAll::StaticStruct()); It; ++It)
	{
		SCOPED_TRACE(*It->GetName());
		// ArrayDim is 1 for an ordinary member and 3 for Fixed. A C array is exported one element
		// at a time here, so the same index has to be used for the source, the target and the
		// comparison.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			FString Text;
			// Called directly and not through the Export helper, because that one takes no element
			// index.
			It->ExportTextItem(Text, It->ContainerPtrToValuePtr<void>(&Source.All, Index), nullptr, nullptr, PPF_Delimited);
			FTextTestAll Target;
			FOutputDeviceCapture Errors;
			ASSERT_NE(It->ImportText(*Text, It->ContainerPtrToValuePtr<void>(&Target, Index), PPF_Delimited, Package, &Errors),
				nullptr)
				<< *Text << "\n" << *Messages(Errors);
			EXPECT_TRUE(It->Identical_InContainer(&Source.All, &Target, Index)) << *Text;
		}
	}
}

// =============================================================================================
// Object and class references
// =============================================================================================
TEST_F(PropertyTextFormatTest, ReferencesExportTheClassAndPath)
{
	// The owner brings its own Component subobject, which the rows use to show how a reference is
	// shortened when the object being written is its parent.
	UTestBaseObject* Owner = NewObject<UTestBaseObject>(Package, TEXT("Owner"));
	UTestPlainObject* Plain = NewObject<UTestPlainObject>(Package, TEXT("Plain"));
	UTextTestScriptClass* ScriptClass = NewObject<UTextTestScriptClass>(Package, TEXT("BP_Thing_C"));
	// The superclass is set before Bind and StaticLink because both take from it what the new
	// class inherits. Without a superclass below UTestBaseObject, the class would not fit the
	// SubClass member.
	ScriptClass->SetSuperStruct(UTestBaseObject::StaticClass());
	ScriptClass->Bind();
	ScriptClass->StaticLink(true);
	const FString PlainPath = Plain->GetPathName();
	UTestPlainObject* Spaced = NewObject<UTestPlainObject>(Package, TEXT("Two Words"));
	const FString SpacedPath = Spaced->GetPathName();

	struct FRow
	{
		const TCHAR* Name;
		UObject* Object;
		int32 PortFlags;
		UObject* Parent;
		FString Expected;
	};
	// The same object is written differently by context. Component is a bare name when Owner is
	// the parent and a full path when there is none. Relative paths apply within the parent's
	// package, so TestPlainObject's class keeps its full /Script path even with that flag set. The
	// space in "Two Words" calls for quotes when the value is delimited, and for none when it is
	// not.
	const FRow Rows[] = {
		{TEXT("Ref"), nullptr, PPF_Delimited, nullptr, TEXT("None")},
		{TEXT("Ref"), Plain, PPF_Delimited, nullptr, TEXT("TestPlainObject'") + PlainPath + TEXT("'")},
		{TEXT("Ref"), Plain, PPF_None, nullptr, TEXT("TestPlainObject'") + PlainPath + TEXT("'")},
		// A path that would end a delimited value early is quoted there.
		{TEXT("Ref"), Spaced, PPF_Delimited, nullptr, TEXT("TestPlainObject'\"") + SpacedPath + TEXT("\"'")},
		{TEXT("Ref"), Spaced, PPF_None, nullptr, TEXT("TestPlainObject'") + SpacedPath + TEXT("'")},
		// A default subobject of the object being written goes by its name.
		{TEXT("Part"), Owner->Component, PPF_Delimited, Owner, TEXT("TestComponent'Component'")},
		{TEXT("Part"), Owner->Component, PPF_Delimited, nullptr, TEXT("TestComponent'") + Owner->Component->GetPathName() + TEXT("'")},
		// Asked for, paths inside the parent's package are relative to it.
		{TEXT("Ref"), Plain, PPF_Delimited | PPF_ExportsNotFullyQualified, Owner, TEXT("TestPlainObject'Plain'")},
		{TEXT("Ref"), UTestPlainObject::StaticClass(), PPF_Delimited | PPF_ExportsNotFullyQualified, Owner,
			TEXT("Class'/Script/CoreUObjectTests.TestPlainObject'")},
		// Classes are objects whose class is a class; a script class's class is its own kind.
		{TEXT("AnyClass"), UTestDerivedObject::StaticClass(), PPF_Delimited, nullptr,
			TEXT("Class'/Script/CoreUObjectTests.TestDerivedObject'")},
		{TEXT("SubClass"), ScriptClass, PPF_Delimited, nullptr, TEXT("TextTestScriptClass'") + ScriptClass->GetPathName() + TEXT("'")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Expected);
		FTextTestAll Value;
		// Goes through the common base of the object and class properties, so one call sets Ref,
		// Part, AnyClass and SubClass alike.
		CastFieldChecked<FObjectPropertyBase>(AllMember(Row.Name))->SetObjectPropertyValue_InContainer(&Value, Row.Object);
		EXPECT_EQ(Export(AllMember(Row.Name), &Value, nullptr, Row.PortFlags, Row.Parent), Row.Expected);

		// Read back in the context it was written in.
		FTextTestAll Target;
		// Set to an object first, so the row that reads None has to write null to pass.
		Target.Ref = Owner;
		FOutputDeviceCapture Errors;
		// The parent of the export is passed as the owner of the import, because a shortened name
		// such as 'Plain' or 'Component' can be resolved only relative to it. Rows without a
		// parent hold full paths or None, for which Owner serves as well.
		ASSERT_NE(Import(AllMember(Row.Name), *Row.Expected, &Target, &Errors, Row.PortFlags, Row.Parent ? Row.Parent : Owner),
			nullptr)
			<< *Messages(Errors);
		EXPECT_TRUE(AllMember(Row.Name)->Identical_InContainer(&Value, &Target));
		EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);
	}
}

// A reference has two separate outcomes: bad syntax returns null, while a well-formed reference to
// something missing or unsuitable succeeds and stores null. The tests here cover the second kind,
// together with how short names are searched for near the owner.
TEST_F(PropertyTextFormatTest, ReferenceImportChecksTheClass)
{
	UTestBaseObject* Owner = NewObject<UTestBaseObject>(Package, TEXT("Owner"));
	UTestPlainObject* Plain = NewObject<UTestPlainObject>(Package, TEXT("Plain"));
	UTestSubComponent* SubPart = NewObject<UTestSubComponent>(Package, TEXT("SubPart"));
	UTextTestScriptClass* ScriptClass = NewObject<UTextTestScriptClass>(Package, TEXT("BP_Thing_C"));
	ScriptClass->SetSuperStruct(UTestBaseObject::StaticClass());
	ScriptClass->Bind();
	ScriptClass->StaticLink(true);
	const FString PlainPath = Plain->GetPathName();
	const FString ScriptPath = ScriptClass->GetPathName();

	struct FRow
	{
		const TCHAR* Name;
		FString Text;
		int32 PortFlags;
		UObject* Expected;
		FString Message; // empty: no message
	};
	// Class mismatches are reported regardless of the flags used here, but a path that leads
	// nowhere is reported just with PPF_CheckReferences. "none" and Class'' stand for an empty
	// reference and stay silent even then. The written class also narrows the check: Ref accepts
	// any object, yet TestComponent'...' around a TestPlainObject is refused.
	const FRow Rows[] = {
		{TEXT("Part"), TEXT("TestSubComponent'\"") + SubPart->GetPathName() + TEXT("\"'"), PPF_None, SubPart, TEXT("")},
		{TEXT("Part"), TEXT("SubPart"), PPF_None, SubPart, TEXT("")}, // beside the owner
		{TEXT("Part"), TEXT("Component"), PPF_None, Owner->Component, TEXT("")}, // inside the owner
		{TEXT("Part"), TEXT("TestComponent'Component'"), PPF_None, Owner->Component, TEXT("")},
		{TEXT("Part"), TEXT("none"), PPF_CheckReferences, nullptr, TEXT("")},
		{TEXT("Part"), TEXT("Class''"), PPF_CheckReferences, nullptr, TEXT("")},
		{TEXT("Part"), PlainPath, PPF_None, nullptr,
			TEXT("Part: '") + PlainPath + TEXT("' is a TestPlainObject, not a TestComponent: reference set to None")},
		{TEXT("Ref"), TEXT("TestComponent'\"") + PlainPath + TEXT("\"'"), PPF_None, nullptr,
			TEXT("Ref: '") + PlainPath + TEXT("' is a TestPlainObject, not a TestComponent: reference set to None")},
		// An unknown class name before the path is no obstacle.
		{TEXT("Ref"), TEXT("NoSuchClass'\"") + PlainPath + TEXT("\"'"), PPF_None, Plain, TEXT("")},
		{TEXT("Ref"), TEXT("/Nowhere/Thing.Thing"), PPF_None, nullptr, TEXT("")},
		{TEXT("Ref"), TEXT("TestPlainObject'\"/Nowhere/Thing.Thing\"'"), PPF_CheckReferences, nullptr,
			TEXT("Ref: unresolved reference to '/Nowhere/Thing.Thing'")},
		{TEXT("SubClass"), TEXT("TextTestScriptClass'\"") + ScriptPath + TEXT("\"'"), PPF_None, ScriptClass, TEXT("")},
		{TEXT("SubClass"), TEXT("Class'/Script/CoreUObjectTests.TestDerivedObject'"), PPF_None,
			UTestDerivedObject::StaticClass(), TEXT("")},
		{TEXT("SubClass"), TEXT("Class'/Script/CoreUObjectTests.TestPlainObject'"), PPF_None, nullptr,
			TEXT("SubClass: class '/Script/CoreUObjectTests.TestPlainObject' is not a child of TestBaseObject: reference set to None")},
		{TEXT("SubClass"), PlainPath, PPF_None, nullptr,
			TEXT("SubClass: '") + PlainPath + TEXT("' is a TestPlainObject, not a Class: reference set to None")},
		{TEXT("AnyClass"), TEXT("Class'\"/Script/CoreUObjectTests.TestPlainObject\"'"), PPF_None,
			UTestPlainObject::StaticClass(), TEXT("")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Text);
		FTextTestAll Value;
		// The four members begin with live references, so the rows that expect null prove that the
		// old reference was cleared and not merely left in place.
		Value.Ref = Owner;
		Value.Part = SubPart;
		Value.SubClass = UTestDerivedObject::StaticClass();
		Value.AnyClass = UTestBaseObject::StaticClass();
		FOutputDeviceCapture Errors;
		const TCHAR* End = Import(AllMember(Row.Name), *Row.Text, &Value, &Errors, Row.PortFlags, Owner);
		// A reference that parses is set, to None when it does not fit.
		ASSERT_NE(End, nullptr) << *Messages(Errors);
		EXPECT_EQ(*End, TEXT('\0'));
		EXPECT_EQ(CastFieldChecked<FObjectPropertyBase>(AllMember(Row.Name))->GetObjectPropertyValue_InContainer(&Value),
			Row.Expected);
		if (Row.Message.IsEmpty())
		{
			EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);
		}
		else
		{
			ASSERT_EQ(Errors.GetLines().Num(), 1) << *Messages(Errors);
			EXPECT_EQ(Errors.GetLines()[0].Message, Row.Message);
		}
	}
}

// The class before a path, by short name or path, from text that need not end there; a cache open
// on the thread answers as the lookup does, each name and spelling again.
TEST_F(PropertyTextFormatTest, WrittenClassesAreFoundAlikeWithAndWithoutTheCache)
{
	struct FRow
	{
		const TCHAR* Text; // the name, then text that is not part of it
		int32 Len;
		UClass* Expected;
	};
	// Len marks where the name ends, as the text is not cut off there. "TestPlainObject" is 15
	// characters, so "TestPlainObjectX" with 15 still finds the class, and the full path is 42.
	// Matching ignores case. A length of 0 gives null whatever the text says.
	const FRow Rows[] = {
		{TEXT("TestPlainObject'Path'"), 15, UTestPlainObject::StaticClass()},
		{TEXT("testplainobject"), 15, UTestPlainObject::StaticClass()},
		{TEXT("/Script/CoreUObjectTests.TestDerivedObject'x'"), 42, UTestDerivedObject::StaticClass()},
		{TEXT("TestPlainObjectX"), 15, UTestPlainObject::StaticClass()},
		{TEXT("NoSuchClassAnywhere"), 19, nullptr},
		{TEXT("TestPlainObject"), 0, nullptr},
	};
	for (const bool bCached : {false, true})
	{
		// Optional so that the cache exists just in the second run; it is destroyed at the end of
		// that iteration of the outer loop.
		TOptional<FScopedReferenceClassCache> Cache;
		if (bCached)
		{
			Cache.Emplace();
		}
		// The second pass asks for the same names again, so with the cache open the answers can
		// come from what the first pass stored. That includes the name without a class, whose null
		// answer must stay null.
		for (int32 Pass = 0; Pass < 2; ++Pass)
		{
			for (const FRow& Row : Rows)
			{
				SCOPED_TRACE(*FString::Printf(TEXT("%s (%d) cached %d pass %d"), Row.Text, Row.Len, int32(bCached), Pass));
				EXPECT_EQ(FObjectReferenceResolver::FindWrittenClass(Row.Text, Row.Len), Row.Expected);
			}
		}
	}
}

// While a resolver is installed, a null from it is final and the normal lookup is not tried. The
// test records the requests in order, so it also fixes what a resolver is told: path, written
// class, required class, owner, flags and property.
TEST_F(PropertyTextFormatTest, AnInstalledResolverAnswersEveryReference)
{
	UTestBaseObject* Owner = NewObject<UTestBaseObject>(Package, TEXT("Owner"));
	UTestComponent* Stand = NewObject<UTestComponent>(Package, TEXT("Stand"));
	TArray<FObjectReferenceRequest> Requests;
	FTextTestAll Value;
	FOutputDeviceCapture Errors;
	{
		// The lambda captures by reference, so Requests and Stand have to outlive Scope. The inner
		// braces end the resolver's life before the normal lookup is tested at the bottom.
		FScopedObjectReferenceResolver Scope([&](const FObjectReferenceRequest& Request) -> UObject* {
			Requests.Add(Request);
			return Request.Path == TEXT("Later.Made") ? Stand : nullptr;
		});
		ASSERT_NE(Import(AllMember(TEXT("Refs")), TEXT("(TestComponent'\"Later.Made\"',\"Other\",None)"), &Value, &Errors,
					  PPF_Delimited, Owner),
			nullptr);
		// This path names the default object of UTestComponent, which the normal lookup could find
		// and which would fit the member. Getting null shows that the installed resolver decided.
		ASSERT_NE(Import(AllMember(TEXT("Part")), TEXT("/Script/CoreUObjectTests.Default__TestComponent"), &Value, &Errors,
					  PPF_None, Owner),
			nullptr);
	}
	EXPECT_EQ(Value.Refs, (TArray<UObject*>{Stand, nullptr, nullptr}));
	EXPECT_EQ(Value.Part, nullptr) << "the installed resolver, not the default lookup, answered";
	// Two requests come from Refs and one from Part. The third element of Refs is None and is
	// settled without asking.
	ASSERT_EQ(Requests.Num(), 3) << "None is not a reference to resolve";
	EXPECT_EQ(Requests[0].Path, TEXT("Later.Made"));
	EXPECT_EQ(Requests[0].ClassName, TEXT("TestComponent"));
	// Refs accepts any UObject, but the text names TestComponent, and the narrower class is what
	// the resolver receives. The second request has no written class, so it falls back to the
	// class of the property.
	EXPECT_EQ(Requests[0].RequiredClass, UTestComponent::StaticClass()) << "narrowed to the written class";
	EXPECT_EQ(Requests[0].OwnerObject, Owner);
	EXPECT_EQ(Requests[0].PortFlags, int32(PPF_Delimited));
	// For an array element the request carries the array's inner property, not the array itself.
	EXPECT_EQ(Requests[0].Property, CastFieldChecked<FArrayProperty>(AllMember(TEXT("Refs")))->Inner);
	EXPECT_EQ(Requests[1].Path, TEXT("Other"));
	EXPECT_TRUE(Requests[1].ClassName.IsEmpty());
	EXPECT_EQ(Requests[1].RequiredClass, UObject::StaticClass());
	EXPECT_EQ(Requests[2].RequiredClass, UTestComponent::StaticClass());
	EXPECT_EQ(Errors.GetLines().Num(), 0) << *Messages(Errors);

	// Out of scope, the default lookup is back.
	ASSERT_NE(Import(AllMember(TEXT("Part")), TEXT("Stand"), &Value, &Errors, PPF_None, Owner), nullptr);
	EXPECT_EQ(Value.Part, Stand);
}

// =============================================================================================
// Limits and robustness
// =============================================================================================
TEST_F(PropertyTextFormatTest, NestingIsLimited)
{
	const FProperty* Tree = HolderMember(TEXT("Tree"));
	// Values nest 64 levels deep at most; each node is a struct inside an array: two levels.
	const int32 DeepestAllowed = 64 / 2;
	{
		FTextTestHolder Value;
		FOutputDeviceCapture Errors;
		// The deepest tree that must load: 32 nodes at two levels each make exactly 64.
		ASSERT_NE(Import(Tree, *TreeText(DeepestAllowed), &Value, &Errors), nullptr) << *Messages(Errors);
		// Counts the nodes that arrived by following single children from the root. The leaf has
		// no children and ends the loop, so the root's own level is the starting 1.
		int32 Levels = 1;
		for (const FTextTestNode* Node = &Value.Tree; Node->Children.Num() == 1; Node = &Node->Children[0])
		{
			++Levels;
		}
		EXPECT_EQ(Levels, DeepestAllowed);
	}
	// One level past the limit checks the boundary. The huge depth checks that reading stops at
	// the limit, since a reader that recursed through 100000 levels would exhaust the stack.
	for (const int32 Levels : {DeepestAllowed + 1, 100000})
	{
		SCOPED_TRACE(Levels);
		FTextTestHolder Value;
		Value.Tree.Value = 5;
		FOutputDeviceCapture Errors;
		EXPECT_EQ(Import(Tree, *TreeText(Levels), &Value, &Errors), nullptr);
		EXPECT_EQ(Value.Tree.Value, 5);
		EXPECT_TRUE(Value.Tree.Children.IsEmpty());
		ASSERT_EQ(Errors.GetLines().Num(), 1);
		// The message begins with the path to the value that went too deep, which is long here, so
		// just its ending is compared.
		EXPECT_TRUE(Errors.GetLines()[0].Message.EndsWith(TEXT(": values nest deeper than 64 levels")))
			<< *Errors.GetLines()[0].Message;
	}
	// A value deeper than that is written with its deepest part cut, and a warning.
	FTextTestHolder Deep;
	// Gives 35 nodes, three more than fit. Value counts down from the root, so the text must start
	// with 35 and then 34; the cut falls at the deep end and not at the top.
	Deep.Tree = MakeTree(DeepestAllowed + 3);
	// Export has no parameter for an error device, so its warning goes to the log. This capture is
	// handed to no one and has to exist before the export in order to receive it.
	FOutputDeviceCapture Log;
	const FString Text = Export(Tree, &Deep);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << *Log.ToString();
	EXPECT_TRUE(Log.Contains(TEXT("nests deeper than 64 levels"))) << *Log.ToString();
	EXPECT_TRUE(Text.StartsWith(TEXT("(Value=35,Children=((Value=34,"))) << *Text;
}

// Two sweeps over the text of the rich value: first each possible truncation, then
// single-character damage. The first knows which outcome is right for each input, while the second
// can ask just for sane behaviour.
TEST_F(PropertyTextFormatTest, EveryPrefixAndCorruptionOfAValueFailsCleanly)
{
	FTextTestHolder Source;
	Source.All = MakeRichValue();
	Source.All.Inners[1].A = 77;
	const FProperty* All = HolderMember(TEXT("All"));
	const FString Text = Export(All, &Source, nullptr, PPF_Delimited);
	// Guards the test itself: a nearly empty export would leave the sweeps with hardly anything to
	// try and let them pass.
	ASSERT_GT(Text.Len(), 200);

	FTextTestHolder Before;
	Before.All.I32 = 1234;
	Before.All.Inners.SetNum(1);
	FOutputDeviceCapture Errors; // collects the failures quietly
	int32 NumFailed = 0;
	// Each prefix sits in a buffer of exactly its length, so reading past its end is caught.
	for (int32 Length = 0; Length <= Text.Len(); ++Length)
	{
		// A fresh vector for each length keeps the terminator as the final element, with no spare
		// text behind it. A reader that steps over the terminator leaves the vector's contents,
		// which the sanitizers can report.
		std::vector<TCHAR> Buffer(*Text, *Text + Length);
		Buffer.push_back(TEXT('\0'));
		FTextTestHolder Target = Before;
		const TCHAR* End = Import(All, Buffer.data(), &Target, &Errors, PPF_Delimited, Package);
		if (End)
		{
			EXPECT_TRUE(End >= Buffer.data() && End <= Buffer.data() + Length);
		}
		else
		{
			++NumFailed;
			ASSERT_TRUE(All->Identical_InContainer(&Before, &Target)) << "a failed import changed the value, length " << Length;
		}
	}
	// The loop tries Len + 1 prefixes, from empty to complete, and just the complete one may
	// succeed, so the failures equal Len. The value's closing parenthesis is its last character,
	// which is why no shorter prefix can be whole.
	EXPECT_EQ(NumFailed, Text.Len()) << "only the whole text is a whole value";

	// One character replaced by each of the syntax's own characters, at every position.
	for (int32 Position = 0; Position < Text.Len(); ++Position)
	{
		// These characters open, close, separate, quote or escape, so one replacement can
		// unbalance the rest of the text; 'x' stands for ordinary damage.
		for (const TCHAR Replacement : {TEXT('('), TEXT(')'), TEXT(','), TEXT('"'), TEXT('\''), TEXT('='), TEXT('\\'), TEXT('x')})
		{
			std::vector<TCHAR> Buffer(*Text, *Text + Text.Len());
			Buffer[Position] = Replacement;
			Buffer.push_back(TEXT('\0'));
			FTextTestHolder Target = Before;
			const TCHAR* End = Import(All, Buffer.data(), &Target, &Errors, PPF_Delimited, Package);
			// Success is not judged, since a replacement may still give a valid text, for instance
			// inside a string or where the character was the same already. What must hold is that
			// a returned position lies within the buffer.
			if (End)
			{
				EXPECT_TRUE(End >= Buffer.data() && End <= Buffer.data() + Text.Len());
			}
		}
	}
}
