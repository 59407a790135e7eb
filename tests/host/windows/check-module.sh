#!/bin/sh
# A Windows module is self-contained and exports exactly its entry points:
#   check-module.sh MODULE.dll EXPORT...
# Every imported DLL must be one of Windows' own (no MinGW runtime, zlib or codec DLLs).
set -eu
module=$1; shift
system_dlls="advapi32 comctl32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 opengl32 shell32 shlwapi user32 uuid version wininet winmm ws2_32 wsock32"
dump=$(x86_64-w64-mingw32-objdump -p "$module")

status=0
imports=$(printf '%s\n' "$dump" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sed 's/\.dll$//' | sort -u)
[ -n "$imports" ] || { echo "no import table in $module"; exit 1; }
for dll in $imports; do
    case " $system_dlls " in
        *" $dll "*) ;;
        *) echo "imports $dll.dll, which is no Windows system DLL"; status=1 ;;
    esac
done

exports=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
expected=$(printf '%s\n' "$@" | sort)
if [ "$exports" != "$expected" ]; then
    echo "exports:" $exports "; expected:" $expected
    status=1
fi
[ $status = 0 ] && echo "$(basename "$module"): imports" $imports "; exports" $exports
exit $status
