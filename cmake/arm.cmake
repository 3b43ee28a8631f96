# One static executable for 32-bit ARM Linux, with floating point done in software.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
# The notes that -Wno-psabi silences are about linking with code from much older compilers.
set(CMAKE_CXX_FLAGS_INIT "-mfloat-abi=soft -Wno-psabi -D_FILE_OFFSET_BITS=64")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
