// Struct operations through the type object: construction to defaults on raw memory, deep copies,
// comparison, and the reflected math structs.
#include "TestTypes/ReflectionTestTypes.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// Raw memory for one instance of Struct, filled with a pattern so that nothing passes by luck.
	class FRawInstance
	{
	public:
		// InStruct supplies size, alignment and construction, so one class serves every reflected
		// struct. The pattern must be written before InitializeStruct, since writing it later
		// would overwrite the constructed members.
		explicit FRawInstance(UScriptStruct* InStruct)
			: Struct(InStruct)
		{
			Memory = static_cast<uint8*>(FMemory::Malloc(Struct->GetStructureSize(), Struct->GetMinAlignment()));
			// A member that initialisation skips keeps these bytes: an untouched int32 would read
			// 0xCDCDCDCD instead of passing as zero.
			FMemory::Memset(Memory, 0xCD, Struct->GetStructureSize());
			Struct->InitializeStruct(Memory);
		}
		// Members are destroyed before the block is freed, because arrays and strings hold
		// allocations of their own.
		~FRawInstance()
		{
			Struct->DestroyStruct(Memory);
			FMemory::Free(Memory);
		}
		// Two copies would share Memory and both destroy and free it.
		FRawInstance(const FRawInstance&) = delete;
		FRawInstance& operator=(const FRawInstance&) = delete;

		// Nothing checks T here; it must be the C++ type that Struct describes.
		template <typename T>
		T& As()
		{
			return *reinterpret_cast<T*>(Memory);
		}

		// Not owned: the type object outlives the instance, and the destructor still needs it.
		UScriptStruct* Struct;
		uint8* Memory = nullptr;
	};
} // namespace

// The expected values come from the C++ member initialisers, so InitializeStruct must run the real
// constructor or do the same work; zero filling alone would leave A at 0 instead of 1.
TEST(CoreUObjectStructOpsTest, InitializeStructGivesTheDefaults)
{
	FRawInstance Pair(FTestPair::StaticStruct());
	EXPECT_EQ(Pair.As<FTestPair>().A, 1);
	EXPECT_STREQ(*Pair.As<FTestPair>().Label, TEXT("pair"));
	EXPECT_EQ(Pair.As<FTestPair>().Numbers.Num(), 0);

	// Members without initialisers start at zero.
	FRawInstance Plain(FTestPlain::StaticStruct());
	EXPECT_EQ(Plain.As<FTestPlain>().X, 0);
	EXPECT_EQ(Plain.As<FTestPlain>().Y, 0.f);
	EXPECT_FALSE(Plain.As<FTestPlain>().bFlag);
}

// Not all of these are plain zeros: a quaternion starts as the identity with W at 1, and a
// transform scales by 1 on each axis.
TEST(CoreUObjectStructOpsTest, MathStructsStartAtTheirForceInitValues)
{
	FRawInstance Vector(TBaseStructure<FVector>::Get());
	EXPECT_EQ(Vector.As<FVector>(), FVector(0.f, 0.f, 0.f));
	FRawInstance Rotator(TBaseStructure<FRotator>::Get());
	EXPECT_EQ(Rotator.As<FRotator>(), FRotator(0.f, 0.f, 0.f));
	FRawInstance Quat(TBaseStructure<FQuat>::Get());
	EXPECT_EQ(Quat.As<FQuat>().W, 1.f);
	EXPECT_EQ(Quat.As<FQuat>().X, 0.f);
	FRawInstance Transform(TBaseStructure<FTransform>::Get());
	EXPECT_EQ(Transform.As<FTransform>().Scale3D, FVector(1.f, 1.f, 1.f));
	EXPECT_EQ(Transform.As<FTransform>().Rotation.W, 1.f);
	FRawInstance Color(TBaseStructure<FColor>::Get());
	EXPECT_EQ(Color.As<FColor>().A, 0);
}

// Compares the member lists in order as well as by name. Struct text is written in this order, so
// a moved member would change exported text.
TEST(CoreUObjectStructOpsTest, MathStructMembersByName)
{
	struct FRow
	{
		UScriptStruct* Struct;
		TArray<FString> Members;
	};
	const FRow Rows[] = {
		{TBaseStructure<FVector>::Get(), {TEXT("X"), TEXT("Y"), TEXT("Z")}},
		{TBaseStructure<FVector2D>::Get(), {TEXT("X"), TEXT("Y")}},
		{TBaseStructure<FRotator>::Get(), {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")}},
		{TBaseStructure<FQuat>::Get(), {TEXT("X"), TEXT("Y"), TEXT("Z"), TEXT("W")}},
		{TBaseStructure<FTransform>::Get(), {TEXT("Rotation"), TEXT("Translation"), TEXT("Scale3D")}},
		{TBaseStructure<FLinearColor>::Get(), {TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A")}},
		{TBaseStructure<FColor>::Get(), {TEXT("B"), TEXT("G"), TEXT("R"), TEXT("A")}},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Struct->GetName());
		TArray<FString> Members;
		// Walks the properties in their registered order; FColor therefore gives B, G, R, A, and
		// not the R, G, B, A of FLinearColor.
		for (TFieldIterator<FProperty> It(Row.Struct); It; ++It)
		{
			Members.Add(It->GetName());
		}
		EXPECT_EQ(Members, Row.Members);
		EXPECT_EQ(Row.Struct->GetOutermost()->GetName(), TEXT("/Script/CoreUObject"));
	}
	FStructProperty* Rotation =
		CastField<FStructProperty>(TBaseStructure<FTransform>::Get()->FindPropertyByName(TEXT("Rotation")));
	ASSERT_NE(Rotation, nullptr);
	EXPECT_EQ(Rotation->Struct, TBaseStructure<FQuat>::Get());
	// Reflection reaches the member through this offset, so it has to match the compiler's layout
	// or reads would hit the wrong bytes.
	EXPECT_EQ(Rotation->GetOffset_ForInternal(), (int32)STRUCT_OFFSET(FTransform, Rotation));
}

// Changes the copy and then checks the source, since equal values alone would not reveal shared
// storage.
TEST(CoreUObjectStructOpsTest, CopyIsDeep)
{
	FTestPair Source;
	Source.A = 9;
	Source.Label = TEXT("source");
	Source.Numbers = {1, 2};
	FRawInstance Copy(FTestPair::StaticStruct());
	// The destination is already constructed, as assigning to its string and array members
	// requires.
	FTestPair::StaticStruct()->CopyScriptStruct(Copy.Memory, &Source);
	FTestPair& Dest = Copy.As<FTestPair>();
	EXPECT_EQ(Dest.A, 9);
	EXPECT_EQ(Dest.Numbers, (TArray<int32>{1, 2}));
	Dest.Numbers.Add(3);
	Dest.Label += TEXT("!");
	EXPECT_EQ(Source.Numbers.Num(), 2);
	EXPECT_STREQ(*Source.Label, TEXT("source"));

	// Through an array property: arrays of structs copy element by element.
	TArray<FTestPair> From;
	From.AddDefaulted(2);
	From[1].Numbers = {5};
	TArray<FTestPair> To;
	FArrayProperty* Pairs = FindFProperty<FArrayProperty>(UTestBaseObject::StaticClass(), TEXT("Pairs"));
	// The property is given the addresses of the arrays themselves, so no owning object is needed.
	Pairs->CopyCompleteValue(&To, &From);
	ASSERT_EQ(To.Num(), 2);
	// Writing 6 into the copy must leave the 5 in the source, which fails if the elements share
	// their inner array.
	To[1].Numbers[0] = 6;
	EXPECT_EQ(From[1].Numbers[0], 5);
}

// Each row changes one thing in a copy and runs it through both the struct and the property, which
// must agree.
TEST(CoreUObjectStructOpsTest, CompareGoesMemberByMemberWithoutANativeComparison)
{
	UScriptStruct* Struct = FTestPair::StaticStruct();
	struct FRow
	{
		const TCHAR* Label;
		void (*Change)(FTestPair&);
		bool bIdentical;
	};
	const FRow Rows[] = {
		{TEXT("unchanged"), [](FTestPair&) {}, true},
		{TEXT("number"), [](FTestPair& P) { P.A = 2; }, false},
		{TEXT("array element"), [](FTestPair& P) { P.Numbers = {1, 3}; }, false},
		{TEXT("array length"), [](FTestPair& P) { P.Numbers = {1, 2, 2}; }, false},
		{TEXT("string case"), [](FTestPair& P) { P.Label = TEXT("PAIR"); }, false},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		FTestPair A;
		A.Numbers = {1, 2};
		FTestPair B = A;
		Row.Change(B);
		EXPECT_EQ(Struct->CompareScriptStruct(&A, &B, 0), Row.bIdentical);
		EXPECT_EQ(FindFProperty<FStructProperty>(UTestBaseObject::StaticClass(), TEXT("Pair"))->Identical(&A, &B), Row.bIdentical);
	}
	FTestPair Alone;
	// A missing second operand counts as different and must not be read.
	EXPECT_FALSE(Struct->CompareScriptStruct(&Alone, nullptr, 0));
}

// Clearing restores the struct's own defaults, not zeros: A goes from 5 back to 1.
TEST(CoreUObjectStructOpsTest, ClearResetsToTheDefault)
{
	FTestPair Pair;
	Pair.A = 5;
	Pair.Numbers = {4};
	FTestPair::StaticStruct()->ClearScriptStruct(&Pair);
	EXPECT_EQ(Pair.A, 1);
	EXPECT_EQ(Pair.Numbers.Num(), 0);
}
