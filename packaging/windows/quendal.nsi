; Installer of the Windows program, built on Linux with makensis:
;   makensis -DVERSION=1.0.0.0 -DEXE=<quendal.exe> -DICON=<quendal.ico> -DGUIDE=<docs/guide>
;            -DOUTFILE=<setup.exe> quendal.nsi
; Installs quendal.exe and the user's guide under Program Files with a
; Start-menu shortcut to each, one to the program's period window
; (quendal.exe --period), and an uninstaller registered with Windows; /S
; installs and uninstalls silently.

!macro Require NAME
    !ifndef ${NAME}
        !error "pass -D${NAME}=... to makensis"
    !endif
!macroend
!insertmacro Require VERSION
!insertmacro Require EXE
!insertmacro Require ICON
!insertmacro Require GUIDE
!insertmacro Require OUTFILE

; A 64-bit installer: the program is 64-bit, and a 32-bit installer would see
; the 32-bit Program Files folder and registry view.
Target amd64-unicode
Unicode true
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define PRODUCT "Quendal"
!define PUBLISHER "Quendal developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; Named after the program too: the Start menu lists all programs' shortcuts
; side by side.
!define GUIDE_SHORTCUT "$SMPROGRAMS\${PRODUCT} 使用说明.lnk"
; The program's period window on its own.
!define PERIOD_SHORTCUT "$SMPROGRAMS\${PRODUCT} 期限计算.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"

!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quendal.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where Windows' own is neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${PUBLISHER}"

; Program Files and the uninstall key are machine-wide: so is the shortcut.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Install"
    SetOutPath "$INSTDIR"
    File "/oname=quendal.exe" "${EXE}"
    File "/oname=guide.html" "${GUIDE}/index.html"
    File "${GUIDE}/guide.css"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\quendal.exe" "" "$INSTDIR\quendal.exe" 0
    ; A shortcut to the page itself opens it in the default browser.
    CreateShortcut "${GUIDE_SHORTCUT}" "$INSTDIR\guide.html"
    CreateShortcut "${PERIOD_SHORTCUT}" "$INSTDIR\quendal.exe" "--period" "$INSTDIR\quendal.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quendal.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

LangString stillRunning ${LANG_SIMPCHINESE} "${PRODUCT} 正在运行。请先关闭它，再卸载。"
LangString stillRunning ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then uninstall again."

Section "Uninstall"
    ; A running program keeps its file. Stop before anything is removed, so
    ; that it stays installed and listed and can be uninstalled once closed.
    ClearErrors
    Delete "$INSTDIR\quendal.exe"
    IfErrors 0 programRemoved
        MessageBox MB_ICONSTOP|MB_OK "$(stillRunning)" /SD IDOK
        Abort
    programRemoved:
    Delete "${SHORTCUT}"
    Delete "${GUIDE_SHORTCUT}"
    Delete "${PERIOD_SHORTCUT}"
    Delete "$INSTDIR\guide.html"
    Delete "$INSTDIR\guide.css"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
