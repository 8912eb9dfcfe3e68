@echo off
rem Installs the Tarn Live Virtual Camera on 32-bit Windows.
rem Camprep starts this as "inst.bat TarnLiveVirtualCamera.inf" and waits for it.
rem The device is software-only, so it is created as a root-enumerated device;
rem DEVPLANT is a 64-bit program, the 32-bit package carries devcon.exe instead.
setlocal
set INF=%~1
if "%INF%"=="" set INF=TarnLiveVirtualCamera.inf
if not exist "%~dp0%INF%" (
  echo %~nx0: %INF% is missing beside the script
  exit /b 2
)
"%~dp0devcon.exe" install "%~dp0%INF%" Root\TarnLiveVirtualCamera
exit /b %ERRORLEVEL%
