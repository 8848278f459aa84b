; The player's setup and uninstaller, for the current user alone (no
; administrator rights). scripts/package.sh builds it:
;   makensis -DVERSION=1.0.0 -DPROGRAMS=<folder of the built programs> -DOUTFILE=<setup> tivolane.nsi
; The setup asks a running player to close (never ends it), puts the programs
; in %LOCALAPPDATA%\Programs\Tivolane (or where an earlier version went), and
; makes a Start menu shortcut and an entry in "Apps & features". The player
; registers its file types and capabilities itself at every start; the
; uninstaller removes them, gives each extension back the class the player
; kept for it, and keeps the user's settings unless asked ("/PURGE").
; Switches: /S silent; /D=<folder> the install folder (setup, last on the line).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"
!include "Sections.nsh"

!ifndef VERSION
  !error "VERSION, PROGRAMS and OUTFILE are given by scripts/package.sh"
!endif
!ifndef PROGRAMS
  !error "VERSION, PROGRAMS and OUTFILE are given by scripts/package.sh"
!endif
!ifndef OUTFILE
  !error "VERSION, PROGRAMS and OUTFILE are given by scripts/package.sh"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tivolane"
!define SETTINGS_KEY "Software\Tivolane"
; The same names as in the player (its capabilities and the classes it replaced).
!define CAPABILITIES_KEY "${SETTINGS_KEY}\Capabilities"
!define REPLACED_KEY "${SETTINGS_KEY}\ReplacedFileTypes"
!define FILE_CLASS "Tivolane.Files"
!define PROGRAM "Tivolane.exe"
!define FILE_EXTS "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts"
; The player's hidden application window: a close request there quits it
; as its main window's close does, settings saved.
!define WINDOW_CLASS "TivolaneApplication"
!define SHCNE_ASSOCCHANGED 0x08000000
; The predefined keys as 64-bit handles (sign-extended), for the System plugin.
!define HKCU_HANDLE -2147483647
!define HKLM_HANDLE -2147483646

; Deletes a key left with neither values nor subkeys.
!macro DELETE_EMPTY_KEY HANDLE SUBKEY
  System::Call 'shlwapi::SHDeleteEmptyKeyW(p ${HANDLE}, w "${SUBKEY}") i'
!macroend

Name "Tivolane ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tivolane"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tivolane ${VERSION}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Asks a running player to close and waits for it (up to 20 s, then until
; its program file can be replaced); when it stays, the user may try again,
; and a silent run ends with error level 2, nothing changed.
!macro CLOSE_RUNNING_PLAYER un
Function ${un}CloseRunningPlayer
  Push $0
  Push $1
  retry:
  StrCpy $1 0
  ${Do}
    FindWindow $0 "${WINDOW_CLASS}"
    ${If} $0 = 0
      ClearErrors
      ${IfNot} ${FileExists} "$INSTDIR\${PROGRAM}"
        ${Break}
      ${EndIf}
      FileOpen $0 "$INSTDIR\${PROGRAM}" a
      ${IfNot} ${Errors}
        FileClose $0
        ${Break}
      ${EndIf}
    ${ElseIf} $1 = 0
      DetailPrint "Asking Tivolane to close"
      SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 > 80
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Tivolane is still running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
    ${EndIf}
    Sleep 250
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_PLAYER ""
!insertmacro CLOSE_RUNNING_PLAYER "un."

Section "Tivolane" SecProgram
  SectionIn RO
  Call CloseRunningPlayer
  SetOutPath "$INSTDIR"
  File "${PROGRAMS}/Tivolane.exe"
  File "${PROGRAMS}/TivolaneCheck.exe"
  File "${PROGRAMS}/kivmeacx.ocx"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tivolane.lnk" "$INSTDIR\${PROGRAM}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tivolane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tivolane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; An extension's default value under one half of the classes: when it still
; names the player's class, the class kept for it ($R2) is put back, or the
; value goes when none was kept (and the key with it when nothing else is left).
!macro GIVE_BACK_CLASS ROOT
  ReadRegStr $R3 ${ROOT} "Software\Classes\$R1" ""
  ${If} $R3 S== "${FILE_CLASS}"
    ${If} $R2 != ""
      WriteRegStr ${ROOT} "Software\Classes\$R1" "" $R2
    ${Else}
      DeleteRegValue ${ROOT} "Software\Classes\$R1" ""
      !insertmacro DELETE_EMPTY_KEY ${${ROOT}_HANDLE} "Software\Classes\$R1"
    ${EndIf}
  ${EndIf}
!macroend

; The player's "Application" value and letters of the open-with list of
; the extension $R1 go; the other programs' letters keep their order.
Function un.ForgetOpenWith
  StrCpy $R4 "${FILE_EXTS}\$R1"
  ReadRegStr $R3 HKCU $R4 "Application"
  ${If} $R3 S== "${PROGRAM}"
    DeleteRegValue HKCU $R4 "Application"
  ${EndIf}
  ReadRegStr $R5 HKCU "$R4\OpenWithList" "MRUList"
  StrCpy $R6 ""
  StrCpy $R7 0
  ${Do}
    StrCpy $R8 $R5 1 $R7
    ${If} $R8 == ""
      ${Break}
    ${EndIf}
    IntOp $R7 $R7 + 1
    ReadRegStr $R3 HKCU "$R4\OpenWithList" $R8
    ${If} $R3 S== "${PROGRAM}"
      DeleteRegValue HKCU "$R4\OpenWithList" $R8
    ${Else}
      StrCpy $R6 "$R6$R8"
    ${EndIf}
  ${Loop}
  ${If} $R6 == ""
    DeleteRegValue HKCU "$R4\OpenWithList" "MRUList"
  ${ElseIf} $R6 S!= $R5
    WriteRegStr HKCU "$R4\OpenWithList" "MRUList" $R6
  ${EndIf}
  ; Keys the player made for the extension go when nothing else is in them.
  !insertmacro DELETE_EMPTY_KEY ${HKCU_HANDLE} "$R4\OpenWithList"
  !insertmacro DELETE_EMPTY_KEY ${HKCU_HANDLE} "$R4"
FunctionEnd

; Every extension the player registered, as its capabilities name them.
Function un.GiveBackFileTypes
  StrCpy $R0 0
  ${Do}
    EnumRegValue $R1 HKCU "${CAPABILITIES_KEY}\FileAssociations" $R0
    ${If} $R1 == ""
      ${Break}
    ${EndIf}
    IntOp $R0 $R0 + 1
    ReadRegStr $R2 HKCU "${REPLACED_KEY}" $R1
    ; The player writes where the system lets it: the machine's classes, or
    ; the user's own when those are refused.
    !insertmacro GIVE_BACK_CLASS HKCU
    !insertmacro GIVE_BACK_CLASS HKLM
    Call un.ForgetOpenWith
  ${Loop}
FunctionEnd

Section "un.Tivolane" UnSecProgram
  SectionIn RO
  Call un.CloseRunningPlayer
  Call un.GiveBackFileTypes
  DeleteRegKey HKCU "Software\Classes\${FILE_CLASS}"
  DeleteRegKey HKLM "Software\Classes\${FILE_CLASS}"
  DeleteRegKey HKCU "Software\Classes\Applications\${PROGRAM}"
  DeleteRegValue HKCU "Software\RegisteredApplications" "Tivolane"
  DeleteRegKey HKCU "${CAPABILITIES_KEY}"
  DeleteRegKey HKCU "${REPLACED_KEY}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

  Delete "$SMPROGRAMS\Tivolane.lnk"
  Delete "$INSTDIR\Tivolane.exe"
  Delete "$INSTDIR\TivolaneCheck.exe"
  Delete "$INSTDIR\kivmeacx.ocx"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Remove my settings" UnSecSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/PURGE" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UnSecSettings}
  ${EndIf}
FunctionEnd
