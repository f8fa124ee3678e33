-- Turns the template source rows into the setup lines of both families. "x" in "!Mx" stands for the
-- measurement number, which the page that applies a template puts in. Applying a template first sets the
-- measurement to its defaults, which leave it off; a template configures a measurement to be used, so it turns
-- it on, as a template made from a measurement does.
create temp view TemplateSetup as
select sensorId, paramName, interface, units, wiringDiagramName, iconName,
       '!Mx ACTIVE=ON' || char(10) || '!Mx MEAS TYPE=' || measType
       || case
            when measType = 'SDI-12' then char(10) || '!Mx SDI-12 ADDRESS=0' || char(10) || '!Mx SDI-12 COMMAND=' || sdiCommand
                                          || char(10) || '!Mx SDI-12 PARAM=' || sdiParam
            when measType = 'Analog' then char(10) || '!Mx ANALOG TYPE=' || subType
            when measType = 'Modbus' then char(10) || '!Mx MODBUS PORT=' || subType
            when subType <> '' then char(10) || '!Mx DIGITAL TYPE=' || subType
            else ''
          end
       || char(10) || '!Mx LABEL=' as head,
       replace(paramName, ' ', '') as label,
       char(10) || '!Mx UNITS=' || units
       || char(10) || '!Mx SLOPE=' || slope
       || char(10) || '!Mx OFFSET=' || offset as tail
from TemplateSource order by rowid;

-- A Kyrex station keeps labels of up to 7 characters, a QV3 station up to 11.
insert into KyrexMeasurementTemplates (sensorId, paramName, interface, units, setup, wiringDiagramName, iconName)
  select sensorId, paramName, interface, units, head || substr(label, 1, 7) || tail, wiringDiagramName, iconName
  from TemplateSetup;
insert into Qv3MeasurementTemplates (sensorId, paramName, interface, setup, wiringDiagramName, iconName)
  select sensorId, paramName, interface, head || substr(label, 1, 11) || tail, wiringDiagramName, iconName
  from TemplateSetup;
drop view TemplateSetup;
drop table TemplateSource;
