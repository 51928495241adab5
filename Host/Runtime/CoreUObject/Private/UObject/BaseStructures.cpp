// Reflection of the math types Core declares (TBaseStructure<FVector>::Get() and friends): each
// is a struct in "/Script/CoreUObject" named without its F, atomic and immutable, with its
// members by name.
#include "UObject/GeneratedCppIncludes.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// New instances are the ForceInit value (zero, or the identity for FQuat); FTransform's default
// constructor is already the identity.
#define HOST_FORCE_INIT_TRAITS(TType, bIsZero)                  \
	template <>                                                 \
	struct TStructOpsTypeTraits<TType> : public TStructOpsTypeTraitsBase2<TType> \
	{                                                           \
		enum                                                    \
		{                                                       \
			WithNoInitConstructor = true,                       \
			WithZeroConstructor = bIsZero,                      \
			WithIdenticalViaEquality = false,                   \
		};                                                      \
	};

// C++ requires a specialisation to be declared before anything instantiates the primary template
// for that type, so these stay above the code that names NewStructOps<TStruct>. FQuat passes false
// because its identity has W = 1, which zeroed memory would not give.
HOST_FORCE_INIT_TRAITS(FVector, true)
HOST_FORCE_INIT_TRAITS(FVector2D, true)
HOST_FORCE_INIT_TRAITS(FVector4, true)
HOST_FORCE_INIT_TRAITS(FRotator, true)
HOST_FORCE_INIT_TRAITS(FQuat, false)
HOST_FORCE_INIT_TRAITS(FLinearColor, true)
HOST_FORCE_INIT_TRAITS(FColor, true)

#undef HOST_FORCE_INIT_TRAITS

namespace
{
	using namespace HostCodeGen;

	constexpr EPropertyFlags MemberFlags = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
	constexpr uint32 MathStructFlags = STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable;
	const FMetaDataPairParam MathStructMetaData[] = {{"BlueprintType", "true"}};

	// One struct description: its members as property params and its struct params.
	template <typename TStruct>
	struct TMathStruct
	{
		// NumMembers is deduced from the table passed in, so the pointer list and the count given
		// to the params follow the table when a member is added.
		template <int32 NumMembers>
		static UScriptStruct* Construct(const char* NameUTF8, const FPropertyParams (&Members)[NumMembers])
		{
			// TStruct is part of the enclosing type, so each math type has its own cached pointer,
			// even where two types have equally many members. Once it is set, later calls return
			// the same struct and ignore their arguments.
			static UScriptStruct* Struct = nullptr;
			if (!Struct)
			{
				// The generated code's form: a list of pointers to the members' params.
				static const FPropertyParams* MemberPointers[NumMembers];
				// The static list keeps addresses into Members after this call returns, so the
				// caller's table must live as long as the program, as the namespace-scope tables
				// below do.
				for (int32 Index = 0; Index < NumMembers; ++Index)
				{
					MemberPointers[Index] = &Members[Index];
				}
				// The initialisers are positional and must stay in the order of the fields of
				// FStructParams. Size and alignment come from the C++ type itself, so they follow
				// any change to it.
				const FStructParams Params = {TEXT("/Script/CoreUObject"), nullptr, &NewStructOps<TStruct>, NameUTF8,
					sizeof(TStruct), alignof(TStruct), MemberPointers, NumMembers, RF_Public | RF_Transient | RF_MarkAsNative,
					MathStructFlags, MathStructMetaData, (int32)UE_ARRAY_COUNT(MathStructMetaData)};
				ConstructUScriptStruct(Struct, Params);
			}
			return Struct;
		}
	};

// The member's C++ spelling becomes its reflected name, so renaming the member renames the
// property too. HOST_MEMBER(FVector, Y) yields the name "Y", the offset of Y within FVector and
// the factory for Y's declared type.
#define HOST_MEMBER(TStruct, Member)                                                                              \
	FPropertyParams                                                                                               \
	{                                                                                                             \
		#Member, MemberFlags, (int32)STRUCT_OFFSET(TStruct, Member), &TPropertyFactory<decltype(TStruct::Member)>::New, \
			nullptr, nullptr, 0                                                                                   \
	}

	// The member tables stand above the registration objects at the end because dynamic
	// initialisation within one source file runs in order of definition: the tables are filled
	// before those objects are constructed.
	const FPropertyParams VectorMembers[] = {HOST_MEMBER(FVector, X), HOST_MEMBER(FVector, Y), HOST_MEMBER(FVector, Z)};
	const FPropertyParams Vector2DMembers[] = {HOST_MEMBER(FVector2D, X), HOST_MEMBER(FVector2D, Y)};
	const FPropertyParams Vector4Members[] = {
		HOST_MEMBER(FVector4, X), HOST_MEMBER(FVector4, Y), HOST_MEMBER(FVector4, Z), HOST_MEMBER(FVector4, W)};
	const FPropertyParams RotatorMembers[] = {HOST_MEMBER(FRotator, Pitch), HOST_MEMBER(FRotator, Yaw), HOST_MEMBER(FRotator, Roll)};
	const FPropertyParams QuatMembers[] = {HOST_MEMBER(FQuat, X), HOST_MEMBER(FQuat, Y), HOST_MEMBER(FQuat, Z), HOST_MEMBER(FQuat, W)};
	const FPropertyParams TransformMembers[] = {
		HOST_MEMBER(FTransform, Rotation), HOST_MEMBER(FTransform, Translation), HOST_MEMBER(FTransform, Scale3D)};
	const FPropertyParams LinearColorMembers[] = {
		HOST_MEMBER(FLinearColor, R), HOST_MEMBER(FLinearColor, G), HOST_MEMBER(FLinearColor, B), HOST_MEMBER(FLinearColor, A)};
	// Listed as B, G, R, A, unlike FLinearColor. Each offset is taken from the named member, so
	// this order decides the sequence of the params and not which byte a name refers to.
	const FPropertyParams ColorMembers[] = {HOST_MEMBER(FColor, B), HOST_MEMBER(FColor, G), HOST_MEMBER(FColor, R), HOST_MEMBER(FColor, A)};

#undef HOST_MEMBER
} // namespace

// For FVector this defines TBaseStructure<FVector>::Get(), Z_Register_FVector and
// Z_CompiledInDefer_FVector. TType is pasted into the last two names, so it must be a single
// identifier, and NameText must be a string literal for TEXT() to work on it. The wrapper exists
// to return the struct as a UObject*. The registration object receives its address rather than a
// finished struct, and both routes end in the same Construct, so whichever runs first builds the
// struct and the other gets the cached one.
#define HOST_BASE_STRUCTURE(TType, NameText, Members)                                                         \
	UScriptStruct* TBaseStructure<TType>::Get()                                                               \
	{                                                                                                         \
		return TMathStruct<TType>::Construct(NameText, Members);                                              \
	}                                                                                                         \
	static UObject* Z_Register_##TType() { return TBaseStructure<TType>::Get(); }                           \
	static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_##TType(HostCodeGen::ERegisteredKind::Struct, \
		TEXT("/Script/CoreUObject"), TEXT(NameText), &Z_Register_##TType);

// One line per type: the C++ type, its registered name, its members.
HOST_BASE_STRUCTURE(FVector, "Vector", VectorMembers)
HOST_BASE_STRUCTURE(FVector2D, "Vector2D", Vector2DMembers)
HOST_BASE_STRUCTURE(FVector4, "Vector4", Vector4Members)
HOST_BASE_STRUCTURE(FRotator, "Rotator", RotatorMembers)
HOST_BASE_STRUCTURE(FQuat, "Quat", QuatMembers)
HOST_BASE_STRUCTURE(FTransform, "Transform", TransformMembers)
HOST_BASE_STRUCTURE(FLinearColor, "LinearColor", LinearColorMembers)
HOST_BASE_STRUCTURE(FColor, "Color", ColorMembers)

#undef HOST_BASE_STRUCTURE

#pragma GCC diagnostic pop
